#pragma once

#include <array>
#include <limits>
#include <map>
#include <optional>

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/reflection/reader.h"
#include "engine/reflection/type.h"
#include "engine/scene/layers.h"

// How a field of type T is read, written and copied. To make a new kind of value usable in fields, specialise it with
//     static void Read(T& value, const Json& json, Reader& reader);    // throws a JsonError for a bad value
//     static Json Write(const T& value);                                // only if saves hold it
//     static void Copy(T& to, const T& from, const CopyMap& copies);    // only if assignment will not do
template <class T>
struct Codec;

template <class T>
concept HasCodec = requires {
    &Codec<T>::Read;
};

template <class T>
concept Record = !std::is_base_of_v<Object, T> && requires(TypeInfo<T> & type) {
    T::Describe(type);
};

template <class T>
const Type& TypeOf();

template <class T>
Json WriteValue(const T& value) {
    if constexpr (requires { Codec<T>::Write(value); }) {
        return Codec<T>::Write(value);
    } else {
        return {};
    }
}

template <class T>
void CopyValue(T& to, const T& from, const CopyMap& copies) {
    if constexpr (requires { Codec<T>::Copy(to, from, copies); }) {
        Codec<T>::Copy(to, from, copies);
    } else {
        to = from;
    }
}

template <class T>
inline constexpr ValueType ValueTypeOf{
    &typeid(T),
    [](void* value, const Json& json, Reader& reader) { Codec<T>::Read(*static_cast<T*>(value), json, reader); },
    [](const void* value) { return WriteValue(*static_cast<const T*>(value)); },
    [](void* to, const void* from, const CopyMap& copies) {
        CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
    },
    // Not make_shared: this way all types share one control block's code.
    [] {
        return std::shared_ptr<void>(
            static_cast<void*>(new T()), +[](void* value) { delete static_cast<T*>(value); });
    },
};

#define DECLARE_CODEC(T)                                              \
    template <>                                                       \
    struct Codec<T> {                                                 \
        static void Read(T& value, const Json& json, Reader& reader); \
        static Json Write(const T& value);                            \
    }
DECLARE_CODEC(bool);
DECLARE_CODEC(float);
DECLARE_CODEC(double);
DECLARE_CODEC(std::string);
DECLARE_CODEC(Vec2);
DECLARE_CODEC(Vec3);
DECLARE_CODEC(Vec4);
DECLARE_CODEC(Vec2Int);
DECLARE_CODEC(Quat);  // As Euler angles, or one angle about z.
DECLARE_CODEC(Color);
DECLARE_CODEC(Rect);
DECLARE_CODEC(LayerMask);
DECLARE_CODEC(Json);

namespace detail {
int64_t ReadInteger(const Json& json, int64_t min, uint64_t max);
// In a save, a number is brought into the range, toward zero: 1.5 reads as 1, and 1e308 as the largest.
int64_t ReadIntegerInto(const Json& json, int64_t min, uint64_t max, Reader& reader);
int ReadEnum(const Json& json, const Reader& reader, const EnumTable& table);
void ReadWired(WiredEventBase& event, const Json& json, Reader& reader,
               const std::vector<const std::type_info*>& types);
void CopyWired(WiredEventBase& to, const WiredEventBase& from, const CopyMap& copies);
// These give a pointer to the `declared` part of a new record.
std::shared_ptr<void> ReadSharedRecord(const Type& declared, bool isPolymorphic, const Json& json, Reader& reader);
std::shared_ptr<void> CopySharedRecord(const Type& declared, const Type& actual, const void* from,
                                       const CopyMap& copies);
}  // namespace detail

template <std::integral T>
struct Codec<T> {
    static void Read(T& value, const Json& json, Reader& reader) {
        constexpr auto min = std::numeric_limits<T>::min();
        constexpr auto max = std::numeric_limits<T>::max();
        value = static_cast<T>(reader.IsSave() && json.IsNumber() ? detail::ReadIntegerInto(json, min, max, reader)
                                                                  : detail::ReadInteger(json, min, max));
    }
    static Json Write(T value) { return static_cast<int64_t>(value); }
};

template <NamedEnum T>
struct Codec<T> {
    static void Read(T& value, const Json& json, Reader& reader) {
        value = static_cast<T>(detail::ReadEnum(json, reader, EnumTableOf<T>()));
    }
    static Json Write(T value) { return static_cast<int>(value); }
};

template <Record T>
struct Codec<T> {
    static void Read(T& value, const Json& json, Reader& reader) { TypeOf<T>().Read(&value, json, reader); }
    static Json Write(const T& value) { return TypeOf<T>().Write(&value); }
    static void Copy(T& to, const T& from, const CopyMap& copies) { TypeOf<T>().Copy(&to, &from, copies); }
};

// A shared record. In content, a polymorphic one names its class under "type". An absent one is written as a new one.
template <Record T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Json& json, Reader& reader) {
        value =
            std::static_pointer_cast<T>(detail::ReadSharedRecord(TypeOf<T>(), std::is_polymorphic_v<T>, json, reader));
    }
    static Json Write(const std::shared_ptr<T>& value) {
        const Type& type = TypeOf<T>();
        if (value) return type.Write(value.get());
        return type.newRecord ? type.Write(type.newRecord().get()) : Json();
    }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, const CopyMap& copies) {
        if (!from) return to.reset();
        const T& original = *from;
        const Type& actual = typeid(original) == typeid(T) ? TypeOf<T>() : Type::Of(typeid(original));
        to = std::static_pointer_cast<T>(detail::CopySharedRecord(TypeOf<T>(), actual, &original, copies));
    }
};

// Keeps "absent" apart from "empty". An absent value is written as an empty one.
template <HasCodec T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, Reader& reader) {
        if (json.IsNull()) return value.reset();
        Codec<T>::Read(value.emplace(), json, reader);
    }
    static Json Write(const std::optional<T>& value) { return value ? WriteValue(*value) : WriteValue(T()); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CopyMap& copies) {
        if (!from) return to.reset();
        CopyValue(to.emplace(), *from, copies);
    }
};

template <class List>
struct ListCodec {
    using Item = typename List::value_type;
    static constexpr bool IsResizable = requires(List list) { list.clear(); };

    static void Read(List& list, const Json& json, Reader& reader) {
        const auto& items = json.Items();
        if constexpr (IsResizable) list = List(items.size());
        if (items.size() != list.size()) throw JsonError("expected " + std::to_string(list.size()) + " items");
        for (size_t i = 0; i < items.size(); ++i) {
            if constexpr (std::is_same_v<Item, bool>) {
                bool flag = false;
                reader.ReadInto(&flag, ValueTypeOf<bool>, items[i], std::to_string(i));
                list[i] = flag;
            } else {
                reader.ReadInto(&list[i], ValueTypeOf<Item>, items[i], std::to_string(i));
            }
        }
    }
    static Json Write(const List& list) {
        Json::Array items;
        items.reserve(std::size(list));
        for (const Item& item : list) items.push_back(WriteValue(item));
        return items;
    }
    static void Copy(List& to, const List& from, const CopyMap& copies) {
        if constexpr (std::is_arithmetic_v<Item>) {
            to = from;
        } else {
            if constexpr (IsResizable) to = List(from.size());
            for (size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], copies);
        }
    }
};
template <HasCodec T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {};
template <HasCodec T, size_t Size>
struct Codec<std::array<T, Size>> : ListCodec<std::array<T, Size>> {};

template <HasCodec T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;

    static void Read(Map& map, const Json& json, Reader& reader) {
        map.clear();
        for (const auto& [key, value] : json.AsObject()) reader.ReadInto(&map[key], ValueTypeOf<T>, value, key);
    }
    static Json Write(const Map& map) {
        Json json = Json::EmptyObject();
        for (const auto& [key, value] : map) json[key] = WriteValue(value);
        return json;
    }
    static void Copy(Map& to, const Map& from, const CopyMap& copies) {
        to.clear();
        for (const auto& [key, value] : from) CopyValue(to[key], value, copies);
    }
};

// An asset by resource path or written inline; an object or component by path ("../Door"), or in a template
// ("@props/door").
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Json& json, Reader& reader) {
        const auto matches = [](Object& candidate) { return Ref<Object>(candidate).As<T>().Get() != nullptr; };
        value = dynamic_cast<T*>(reader.Resolve(json, {typeid(T), std::is_base_of_v<Asset, T>, matches}));
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& copies) {
        const auto copy = std::is_base_of_v<Asset, T> ? copies.end() : copies.find(from.Id());
        to = copy == copies.end() ? from : dynamic_cast<T*>(copy->second);
    }
};

template <std::derived_from<WiredEventBase> T>
struct Codec<T> {
    static void Read(T& event, const Json& json, Reader& reader) {
        detail::ReadWired(event, json, reader, T::ArgumentTypes());
    }
    static void Copy(T& to, const T& from, const CopyMap& copies) { detail::CopyWired(to, from, copies); }
};
