/*
 * Reads anchors, insets and alignments from JSON. Names are looked up in one table of places that
 * anchors and alignments share, while lists of numbers go through the vector codecs by way of
 * ReadAs. In the table y grows upwards, so the top is at 1.
 */
#include "engine/ui/ui_codecs.h"

#include <fmt/core.h>

namespace {

struct Place {
    std::string_view name;
    Anchors anchors;
};

// Each entry gives the min corner, then the max: equal corners make a point, and differing ones
// stretch along the axis in which they differ.
const Place Places[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},        {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},       {"stretch-right", {{1, 0}, {1, 1}}},
};

Anchors PlaceNamed(const std::string& name) {
    const auto place = std::ranges::find(Places, name, &Place::name);
    if (place == std::end(Places)) throw JsonError(fmt::format("\"{}\" is no place such as \"top-left\"", name));
    return place->anchors;
}

template <class T>
T ReadAs(const Json& json, Reader& reader) {
    T value{};
    Codec<T>::Read(value, json, reader);
    return value;
}

}  // namespace

void Codec<Anchors>::Read(Anchors& value, const Json& json, Reader& reader) {
    if (json.IsString()) {
        value = PlaceNamed(json.AsString());
    } else if (json.Items().size() == 2) {
        value.min = value.max = ReadAs<Vec2>(json, reader);
    } else {
        // The order is min x, min y, max x, max y, so [0, 0, 1, 0] equals "stretch-bottom".
        const Vec4 corners = ReadAs<Vec4>(json, reader);
        value = {{corners.x, corners.y}, {corners.z, corners.w}};
    }
}

void Codec<Insets>::Read(Insets& value, const Json& json, Reader& reader) {
    if (json.IsNumber()) {
        value.low = value.high = Vec2(json.AsFloat());
    } else if (json.Items().size() == 2) {
        value.low = value.high = ReadAs<Vec2>(json, reader);
    } else {
        const Vec4 edges = ReadAs<Vec4>(json, reader);
        // The y of low comes last and the y of high second: [1, 2, 3, 4] gives low (1, 4) and high
        // (3, 2).
        value = {{edges[0], edges[3]}, {edges[2], edges[1]}};
    }
}

void Codec<Alignment>::Read(Alignment& value, const Json& json, Reader&) {
    const Anchors place = PlaceNamed(json.AsString());
    // An alignment is a single point, so a name whose corners differ, such as "stretch-x", is
    // refused before value is touched.
    if (place.min != place.max) throw JsonError("an alignment cannot stretch");
    value.at = place.min;
}
