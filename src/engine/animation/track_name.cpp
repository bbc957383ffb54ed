/*
 * Turns the name of a track into the properties it drives, one per channel. What precedes the last
 * colon is the path to the object; the rest is looked up among the fixed places first, and
 * otherwise resolved through reflection as a component, a field and perhaps a channel. A name that
 * does not resolve throws a JsonError, so a returned list has at least one entry.
 */
#include "engine/animation/track_name.h"

#include "engine/text/format.h"
#include "engine/text/utf8.h"

namespace {

using EKind = AnimatedProperty::EKind;

struct PlaceName {
    std::string_view name;
    EKind kind;
    int firstChannel = 0;
    int channels = 1;
};
constexpr PlaceName PlaceNames[] = {
    {"position", EKind::Position, 0, 2}, {"x", EKind::Position, 0},   {"y", EKind::Position, 1},
    {"scale", EKind::Scale, 0, 2},       {"scaleX", EKind::Scale, 0}, {"scaleY", EKind::Scale, 1},
    {"rotation", EKind::Rotation},       {"active", EKind::Active},
};

std::string ExpandShorthand(const std::string& what) {
    if (what == "sprite" || what == "color") return "SpriteRenderer." + what;
    return what == "alpha" ? "SpriteRenderer.color.a" : what;
}

// The letters of a field's channels; none when it is not a row of floats.
std::string_view ChannelLetters(const std::type_info& type) {
    if (type == typeid(Vec2)) return "xy";
    if (type == typeid(Vec3)) return "xyz";
    if (type == typeid(Vec4)) return "xyzw";
    if (type == typeid(Color)) return "rgba";
    return {};
}

EKind KindOf(const std::type_info& type) {
    if (type == typeid(int)) return EKind::Integer;
    if (type == typeid(bool)) return EKind::Bool;
    // Whatever is neither a number, a flag nor a row of floats becomes a Choice, such as a sprite.
    return type == typeid(float) || !ChannelLetters(type).empty() ? EKind::Float : EKind::Choice;
}

// Fills in the kind and first channel, and gives the number of channels.
int Identify(AnimatedProperty& property, const std::string& what) {
    for (const PlaceName& place : PlaceNames) {
        if (place.name != what) continue;
        property.kind = place.kind;
        property.channel = place.firstChannel;
        return place.channels;
    }

    const auto words = Split(ExpandShorthand(what), '.');
    if (words.size() != 2 && words.size() != 3) throw JsonError(Format("\"{0}\" is no property and no setting", what));
    property.component = Type::Find(words[0]);
    if (!property.component) throw JsonError(Format("there is no component \"{0}\"", words[0]));
    property.field = property.component->FindField(words[1]);
    if (!property.field) throw JsonError(Format("{0} has no field \"{1}\"", words[0], words[1]));

    property.kind = KindOf(*property.field->type->id);
    const std::string_view letters = ChannelLetters(*property.field->type->id);
    // Without a named channel all of them are meant: four for a Color, two for a Vec2. A type
    // without letters still counts as one.
    if (words.size() == 2) return std::max(1, static_cast<int>(letters.size()));
    // The test for a single letter keeps out "rg", which is a part of "rgba" as well.
    if (words[2].size() != 1 || !Contains(letters, words[2])) {
        throw JsonError(Format("{0} has no channel \"{1}\"", words[1], words[2]));
    }
    property.channel = static_cast<int>(letters.find(words[2]));
    return 1;
}

}  // namespace

// "Hand?:position" gives two optional properties with the path "Hand" and the channels 0 and 1.
// Without a colon the path is left as it is by default.
std::vector<AnimatedProperty> ParseTrackName(const std::string& name) {
    AnimatedProperty property;
    property.name = name;
    const size_t colon = name.rfind(':');
    if (colon != name.npos) property.path = name.substr(0, colon);
    property.isOptional = property.path.ends_with('?');
    if (property.isOptional) property.path.pop_back();

    const int channels = Identify(property, colon == name.npos ? name : name.substr(colon + 1));
    std::vector<AnimatedProperty> properties(channels, property);
    // Counts on from the first channel, so "y" alone stays at 1.
    for (int i = 0; i < channels; ++i) properties[i].channel += i;
    return properties;
}
