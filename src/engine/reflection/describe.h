#pragma once

#include <bit>
#include <utility>

#include "engine/reflection/codec.h"

// One description of a class's fields serves templates, assets, copies and the save. The class declares
//     static void Describe(TypeInfo<Door>& type);
// and its .cpp, which includes this header and those of the types that its fields refer to, says
//     REGISTER_TYPE(Door) { BASE(Prop); FIELD(_speed); METHOD(Open); PRIORITY(-10); }
// BASE is for a described base class; Component and Asset need none.
#define REGISTER_TYPE(T) REGISTER_TYPE_AT(T, __LINE__)
#define REGISTER_TYPE_AT(T, line) REGISTER_TYPE_NAMED(T, line)
#define REGISTER_TYPE_NAMED(T, line)                                                            \
    [[maybe_unused]] static const bool registered##line = Type::Register(typeid(T), TypeOf<T>); \
    void T::Describe([[maybe_unused]] TypeInfo<T>& type)

#define DESCRIBED_CLASS std::remove_reference_t<decltype(type)>::Class
#define BASE(...) type.template Base<__VA_ARGS__>()
#define FIELD(member) type.Field(#member, &DESCRIBED_CLASS::member)
// For a member whose key differs from its name: the engine's own components use keys without the underscore.
#define FIELD_AS(key, member) type.Field(key, &DESCRIBED_CLASS::member)
#define METHOD(member) type.Method(#member, &DESCRIBED_CLASS::member)
#define PRIORITY(value) type.Priority(value)
// A Json member that keeps the keys of a save which this build does not know, written back after the others.
#define UNKNOWN_FIELDS(member) type.UnknownFields(&DESCRIBED_CLASS::member)

// Fills in the Type of T. A record may have public `OnAfterRead()` and `OnBeforeWrite()`, which are then called.
template <class T>
class TypeInfo {
public:
    using Class = T;

    explicit TypeInfo(Type& type) : _type(type) {
        type.name = TypeName(typeid(T));
        type.id = &typeid(T);
        if constexpr (std::is_default_constructible_v<T> && std::is_base_of_v<Object, T>) {
            type.newObject = []() -> Object* { return new T(); };
        } else if constexpr (std::is_default_constructible_v<T>) {
            type.newRecord = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        }
        if constexpr (requires(T & record) { record.OnAfterRead(); }) {
            type.afterRead = [](void* record) { static_cast<T*>(record)->OnAfterRead(); };
        }
        if constexpr (requires(T & record) { record.OnBeforeWrite(); }) {
            type.beforeWrite = [](void* record) { static_cast<T*>(record)->OnBeforeWrite(); };
        }
    }

    template <class B>
    void Base() {
        const Type& base = TypeOf<B>();
        _type.base = &base;
        _type.baseOffset = BaseOffset<B>();
        _type.priority = base.priority;
        _type.methods.insert(_type.methods.end(), base.methods.begin(), base.methods.end());
        for (const auto& field : base.fields) {
            _type.fields.push_back({field.name, field.offset + _type.baseOffset, field.type});
        }
    }

    template <class Value, class Holder>
    void Field(std::string_view name, Value Holder::*member) {
        static_assert(HasCodec<Value>, "No Codec for this field: is its header included, and its enum a NAMED_ENUM?");
        // In the Itanium C++ ABI a pointer to a data member is its offset.
        _type.fields.push_back({name, BaseOffset<Holder>() + std::bit_cast<ptrdiff_t>(member), &ValueTypeOf<Value>});
    }

    template <class Result, class Holder, class... A>
    void Method(std::string_view name, Result (Holder::*method)(A...)) {
        AddMethod<A...>(name, method, std::index_sequence_for<A...>());
    }
    template <class Result, class Holder, class... A>
    void Method(std::string_view name, Result (Holder::*method)(A...) const) {
        AddMethod<A...>(name, method, std::index_sequence_for<A...>());
    }

    void Priority(int priority) { _type.priority = priority; }
    template <class Holder>
    void UnknownFields(Json Holder::*member) {
        _type.unknownFields = BaseOffset<Holder>() + std::bit_cast<ptrdiff_t>(member);
    }
    void LoadWith(std::unique_ptr<Asset> (*load)(std::string_view path)) { _type.loadAsset = load; }

private:
    template <class B>
    static ptrdiff_t BaseOffset() {
        constexpr uintptr_t Anywhere = 0x10000;
        return reinterpret_cast<uintptr_t>(static_cast<B*>(reinterpret_cast<T*>(Anywhere))) - Anywhere;
    }

    template <class... A, class Pointer, size_t... Index>
    void AddMethod(std::string_view name, Pointer method, std::index_sequence<Index...>) {
        MethodInfo& info = _type.methods.emplace_back();
        info.name = name;
        info.parameters = {&typeid(A)...};
        if constexpr (sizeof...(A) == 1 && (HasCodec<std::remove_cvref_t<A>> && ...)) {
            info.argument = (&ValueTypeOf<std::remove_cvref_t<A>>, ...);
        }
        info.call = [method](Object& target, [[maybe_unused]] const void* const* arguments) {
            (static_cast<T&>(target).*
             method)(*static_cast<std::remove_cvref_t<A>*>(const_cast<void*>(arguments[Index]))...);
        };
    }

    Type& _type;
};

template <class T>
const Type& TypeOf() {
    static const Type described = [] {
        Type type;
        TypeInfo<T> info(type);
        T::Describe(info);
        return type;
    }();
    return described;
}

// A record as JSON by the save's rules.
template <class T>
Json ToJson(const T& record) {
    return WriteValue(record);
}

// Reads JSON over a record by the save's rules, and gives what it repaired, one line each. JSON that is not the
// record's kind at all throws a JsonError.
template <class T>
std::vector<std::string> FromJson(T& record, const Json& json) {
    Reader reader(Reader::Rules::Save);
    Codec<T>::Read(record, json, reader);
    return reader.Repairs();
}
