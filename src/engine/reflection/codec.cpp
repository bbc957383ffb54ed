/*
 * Converts basic field values to and from JSON, and does the untemplated work for the integer,
 * enum, event and shared record codecs of the header. A value of the wrong kind throws a
 * JsonError. The Reader says whether the JSON is a save or content: in a save, numbers out of
 * range are brought into it and reported as repaired, and enums are numbers instead of names.
 * Shared records are handled through their Type, with byte offsets leading from a class to its
 * base.
 */
#include "engine/reflection/codec.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {
template <int Size>
glm::vec<Size, float> ReadNumbers(const Json& json) {
    if (!json.IsArray() || json.Items().size() != Size) throw JsonError(fmt::format("expected {} numbers", Size));
    glm::vec<Size, float> numbers;
    for (int i = 0; i < Size; ++i) numbers[i] = json.Items()[i].AsFloat();
    return numbers;
}

Json WriteNumbers(std::initializer_list<float> numbers) { return Json::Array(numbers.begin(), numbers.end()); }

// How far into an `actual` its `declared` part lies.
ptrdiff_t OffsetOfBase(const Type& actual, const Type& declared) {
    // Adds up the offsets along the chain of bases: with B at 16 in C and A at 8 in B, A lies at
    // 24 in C. Types are compared by address, which works because TypeOf describes each class
    // once.
    if (&actual == &declared) return 0;
    if (!actual.base) throw JsonError(fmt::format("it is not a {}", declared.name));
    return actual.baseOffset + OffsetOfBase(*actual.base, declared);
}

std::shared_ptr<void> NewRecord(const Type& type) {
    // Types that are Objects or lack a default constructor have no `newRecord`.
    if (!type.newRecord) throw JsonError(fmt::format("a {} cannot be made here", type.name));
    return type.newRecord();
}
}  // namespace

void Codec<bool>::Read(bool& value, const Json& json, Reader&) { value = json.AsBool(); }
Json Codec<bool>::Write(const bool& value) { return value; }
void Codec<double>::Read(double& value, const Json& json, Reader&) { value = json.AsNumber(); }
Json Codec<double>::Write(const double& value) { return value; }
void Codec<std::string>::Read(std::string& value, const Json& json, Reader&) { value = json.AsString(); }
Json Codec<std::string>::Write(const std::string& value) { return value; }
void Codec<Json>::Read(Json& value, const Json& json, Reader&) { value = json; }
Json Codec<Json>::Write(const Json& value) { return value; }

void Codec<float>::Read(float& value, const Json& json, Reader& reader) {
    constexpr double Largest = std::numeric_limits<float>::max();
    const double number = json.AsNumber();
    // Casting a double beyond the range of float is undefined, so it is clamped first: 1e39
    // becomes about 3.4e38. Content is clamped too, but only a save reports it.
    value = static_cast<float>(Clamp(number, -Largest, Largest));
    if (reader.IsSave() && std::abs(number) > Largest) reader.Repaired(json, value);
}
Json Codec<float>::Write(const float& value) { return value; }

void Codec<Vec2>::Read(Vec2& value, const Json& json, Reader&) { value = ReadNumbers<2>(json); }
Json Codec<Vec2>::Write(const Vec2& value) { return WriteNumbers({value.x, value.y}); }
void Codec<Vec4>::Read(Vec4& value, const Json& json, Reader&) { value = ReadNumbers<4>(json); }
Json Codec<Vec4>::Write(const Vec4& value) { return WriteNumbers({value.x, value.y, value.z, value.w}); }

void Codec<Vec3>::Read(Vec3& value, const Json& json, Reader&) {
    // Two numbers will do for a position in the plane; any other count must be three or
    // ReadNumbers throws.
    value = json.Items().size() == 2 ? ToVec3(ReadNumbers<2>(json)) : ReadNumbers<3>(json);
}
Json Codec<Vec3>::Write(const Vec3& value) { return WriteNumbers({value.x, value.y, value.z}); }

void Codec<Vec2Int>::Read(Vec2Int& value, const Json& json, Reader& reader) {
    std::array<int, 2> numbers{};
    // Goes through the array codec so that each number gets the range check, or the repair in a
    // save, of a plain int.
    Codec<decltype(numbers)>::Read(numbers, json, reader);
    value = {numbers[0], numbers[1]};
}
Json Codec<Vec2Int>::Write(const Vec2Int& value) { return Json::Array{value.x, value.y}; }

void Codec<Quat>::Read(Quat& value, const Json& json, Reader&) {
    // A lone number is the angle about z. Write gives three angles in either case.
    value = FromEuler(json.IsNumber() ? Vec3(0, 0, json.AsFloat()) : ReadNumbers<3>(json));
}
Json Codec<Quat>::Write(const Quat& value) { return WriteValue(ToEuler(value)); }

void Codec<Rect>::Read(Rect& value, const Json& json, Reader&) {
    const Vec4 numbers = ReadNumbers<4>(json);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}
Json Codec<Rect>::Write(const Rect& value) { return WriteNumbers({value.x, value.y, value.width, value.height}); }

void Codec<Color>::Read(Color& value, const Json& json, Reader&) {
    if (json.IsArray()) {
        const Vec4 numbers = ReadNumbers<4>(json);
        value = {numbers.x, numbers.y, numbers.z, numbers.w};
        return;
    }
    // Without an alpha part the colour is opaque: "#ffb02e" is read as "#ffb02eff".
    const std::string text = json.AsString().size() == 7 ? json.AsString() + "ff" : json.AsString();
    const char* const end = text.data() + text.size();
    uint32_t rgba = 0;
    // The size is tested first, so `text[0]` exists. Parsing must reach the end, or a stray letter
    // would quietly cut the number short.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
        throw JsonError(fmt::format("expected a colour such as \"#ffb02e\", found \"{}\"", json.AsString()));
    }
    // For "#ffb02e", channel(16) picks out 0xb0, which is 176 / 255 or about 0.69.
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}
Json Codec<Color>::Write(const Color& value) { return WriteNumbers({value.r, value.g, value.b, value.a}); }

void Codec<LayerMask>::Read(LayerMask& value, const Json& json, Reader&) {
    // Starts from an empty mask, so layers that the field held before do not linger.
    value = json == Json("all") ? LayerMask::All() : LayerMask();
    if (value.bits) return;
    for (const Json& name : json.Items()) value = value | LayerMask::Of({name.AsString()});
}
Json Codec<LayerMask>::Write(const LayerMask& value) {
    Json::Array names;
    for (int layer = 0; layer < 32; ++layer) {
        // Layers are saved by name, so one without a name is left out, and a full mask becomes a
        // list rather than "all".
        if (auto name = Layers::LayerToName(layer); value.Contains(layer) && !name.empty()) names.emplace_back(name);
    }
    return names;
}

int64_t detail::ReadInteger(const Json& json, int64_t min, uint64_t max) {
    const int64_t value = json.AsInteger();
    // `max` is unsigned so that the limit of uint64_t fits. The sign is tested before the cast,
    // which would turn -1 into a huge number.
    if (value < min || (value > 0 && static_cast<uint64_t>(value) > max)) {
        throw JsonError(fmt::format("{} is not within {} to {}", value, min, max));
    }
    return value;
}

int64_t detail::ReadIntegerInto(const Json& json, int64_t min, uint64_t max, Reader& reader) {
    // The result is an int64_t, so even a uint64_t field stops at INT64_MAX here.
    const auto top = static_cast<int64_t>(std::min<uint64_t>(max, INT64_MAX));
    int64_t value = 0;
    if (json.IsInteger()) {
        value = std::clamp(json.AsInteger(), min, top);
    } else {
        // Near 2^63 a double is no longer an int64_t, so the ends are taken as they are.
        const double number = std::trunc(json.AsNumber());
        value = number <= static_cast<double>(min) ? min
                : number >= static_cast<double>(top) ? top
                                                     : static_cast<int64_t>(number);
    }
    // Any change shows up as a difference from the source: 300 read into an int8_t becomes 127 and
    // is reported, while 100 passes silently.
    if (!(Json(value) == json)) reader.Repaired(json, value);
    return value;
}

int detail::ReadEnum(const Json& json, const Reader& reader, const EnumTable& table) {
    // Codec writes enums as numbers, so that is what a save holds; content has to name a member.
    if (reader.IsSave()) return static_cast<int>(ReadInteger(json, INT32_MIN, INT32_MAX));
    if (const auto value = table.ValueOf(json.AsString())) return *value;
    std::vector<std::string> names;
    for (const auto& member : table.Members()) names.push_back(member.name);
    throw JsonError(fmt::format("\"{}\" is not one of {}", json.AsString(), fmt::join(names, ", ")));
}

void detail::ReadWired(WiredEventBase& event, const Json& json, Reader& reader,
                       const std::vector<const std::type_info*>& types) {
    std::vector<WiredCall> calls;
    for (const Json& call : json.Items()) calls.push_back(reader.ReadCall(call, types));
    // Set only once all calls are read, so a bad one throws and leaves the event as it was.
    event.SetWiredCalls(std::make_shared<const std::vector<WiredCall>>(std::move(calls)));
}

void detail::CopyWired(WiredEventBase& to, const WiredEventBase& from, const CopyMap& copies) {
    if (!from.WiredCalls()) return to.SetWiredCalls({});
    // The source's list is const and may be shared, so the changes are made to a copy.
    std::vector<WiredCall> calls = *from.WiredCalls();
    for (WiredCall& call : calls) {
        // A target that was copied along is swapped for its copy; one outside the copied set stays
        // the same.
        if (const auto copy = copies.find(call.target); copy != copies.end()) call.target = copy->second->Id();
        if (!call.fixedArgument) continue;
        // The copied call still shares its argument with the source. It gets a new one, filled by
        // the argument type's own copy so that references inside it are redirected too, while
        // `original` keeps the old one alive.
        const auto original = std::exchange(call.fixedArgument, call.method->argument->make());
        call.method->argument->copy(call.fixedArgument.get(), original.get(), copies);
    }
    to.SetWiredCalls(std::make_shared<const std::vector<WiredCall>>(std::move(calls)));
}

std::shared_ptr<void> detail::ReadSharedRecord(const Type& declared, bool isPolymorphic, const Json& json,
                                               Reader& reader) {
    if (json.IsNull()) return nullptr;
    // A save never chooses the class that is built from it.
    const Json* name = isPolymorphic && !reader.IsSave() && !declared.FindField("type") ? json.Find("type") : nullptr;
    const Type* actual = name ? Type::Find(name->AsString()) : &declared;
    if (!actual) throw JsonError(fmt::format("there is no type \"{}\"", name->AsString()));
    // Throws for a class that does not derive from the declared one, before anything is built.
    const ptrdiff_t offset = OffsetOfBase(*actual, declared);
    const auto record = NewRecord(*actual);
    actual->Read(record.get(), json, reader, {name ? "type" : ""});
    // The pointer shares ownership of the whole record but points at its declared part, so the
    // record is still destroyed as its actual class.
    return {record, static_cast<char*>(record.get()) + offset};
}

std::shared_ptr<void> detail::CopySharedRecord(const Type& declared, const Type& actual, const void* from,
                                               const CopyMap& copies) {
    const ptrdiff_t offset = OffsetOfBase(actual, declared);
    const auto record = NewRecord(actual);
    // `from` points at the declared part, so the offset is taken off to reach the start of the
    // whole record: a part at 8 bytes means going 8 back.
    actual.Copy(record.get(), static_cast<const char*>(from) - offset, copies);
    return {record, static_cast<char*>(record.get()) + offset};
}
