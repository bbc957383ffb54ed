/*
 * Keeps the registry of described types, and reads, writes and copies instances by walking their
 * field lists. Register stores just a describing function, which Find calls when the type is
 * looked up. Read hands each value to Reader::ReadInto, which deals with faults, while Write and
 * Copy call the field's ValueType functions directly. The hooks frame these walks: beforeWrite
 * runs before fields are taken from an instance, afterRead once they have been set.
 */
#include "engine/reflection/type.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <typeindex>

#include "engine/core/json.h"
#include "engine/reflection/reader.h"

namespace {
// Types are described on first use, so the order in which files register them does not matter.
struct Registry {
    // std::less<> lets Find search with a string_view without building a string.
    std::map<std::string, const Type& (*)(), std::less<>> byName;
    std::unordered_map<std::type_index, const Type& (*)()> byId;
};

// A local static is built on the first call, so a registration made during static initialisation
// in another file finds it ready.
Registry& Types() {
    static Registry registry;
    return registry;
}
}  // namespace

std::string TypeName(const std::type_info& id) {
    // The demangled text is allocated with malloc and so must go to free. It is null on failure,
    // and the raw name is then used.
    const std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    // "(anonymous namespace)::Door" is registered as "Door", so two such types of one name in
    // different files collide in Register.
    constexpr std::string_view Unnamed = "(anonymous namespace)::";
    const std::string_view name = text ? text.get() : id.name();
    return std::string(name.starts_with(Unnamed) ? name.substr(Unnamed.size()) : name);
}

bool Type::Register(const std::type_info& id, const Type& (*describe)()) {
    if (!Types().byName.emplace(TypeName(id), describe).second) {
        throw std::logic_error("two types are registered as " + TypeName(id));
    }
    return Types().byId.emplace(id, describe).second;
}

const Type* Type::Find(std::string_view name) {
    const auto entry = Types().byName.find(name);
    return entry == Types().byName.end() ? nullptr : &entry->second();
}

const Type* Type::Find(const std::type_info& id) {
    const auto entry = Types().byId.find(id);
    return entry == Types().byId.end() ? nullptr : &entry->second();
}

const Type& Type::Of(const std::type_info& id) {
    if (const Type* type = Find(id)) return *type;
    throw std::logic_error(TypeName(id) + " has no REGISTER_TYPE");
}

const FieldInfo* Type::FindField(std::string_view fieldName) const {
    const auto field = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return field == fields.end() ? nullptr : &*field;
}

const MethodInfo* Type::FindMethod(std::string_view methodName) const {
    const auto method = std::ranges::find(methods, methodName, &MethodInfo::name);
    return method == methods.end() ? nullptr : &*method;
}

// Compares addresses, so a describing function must return the same object on each call.
bool Type::Is(const Type& other) const { return this == &other || (base && base->Is(other)); }

Json* Type::UnknownFieldsIn(void* instance) const {
    return unknownFields < 0 ? nullptr : reinterpret_cast<Json*>(static_cast<char*>(instance) + unknownFields);
}

void Type::Read(void* instance, const Json& json, Reader& reader,
                std::initializer_list<std::string_view> reserved) const {
    Json* unknown = reader.IsSave() ? UnknownFieldsIn(instance) : nullptr;
    // Emptied first, so that keys kept from an earlier reading do not survive into this one.
    if (unknown) *unknown = Json::EmptyObject();
    for (const auto& [key, value] : json.AsObject()) {
        if (std::ranges::count(reserved, key)) continue;
        if (const FieldInfo* field = FindField(key)) {
            // A field that fails is handled inside ReadInto, so the loop goes on to the next key.
            // The key serves as the step in messages.
            reader.ReadInto(field->In(instance), *field->type, value, key);
        } else if (unknown) {
            (*unknown)[key] = value;
        } else if (!reader.IsSave()) {
            reader.Report(value, name + " has no field \"" + key + "\"");
        }
    }
    // Also runs when single fields failed, so it may meet fields that still hold their former
    // values.
    if (afterRead) afterRead(instance);
}

Json Type::Write(const void* instance) const {
    if (beforeWrite) beforeWrite(const_cast<void*>(instance));
    Json::Members members;
    members.reserve(fields.size());
    for (const auto& field : fields)
        members.push_back({std::string(field.name), field.type->write(field.In(instance))});
    // The holder may be something other than an object, in which case nothing is added.
    if (const Json* unknown = UnknownFieldsIn(const_cast<void*>(instance)); unknown && unknown->IsObject()) {
        for (const auto& member : unknown->AsObject()) {
            // A kept key that is also a field is left out, so that it is not written twice.
            if (!FindField(member.key)) members.push_back(member);
        }
    }
    return members;
}

// Runs the same hooks as a Write followed by a Read, so state that the hooks derive is rebuilt in
// the copy. Both instances must be of this type.
void Type::Copy(void* to, const void* from, const CopyMap& copies) const {
    if (beforeWrite) beforeWrite(const_cast<void*>(from));
    for (const auto& field : fields) field.type->copy(field.In(to), field.In(from), copies);
    if (Json* unknown = UnknownFieldsIn(to)) *unknown = *UnknownFieldsIn(const_cast<void*>(from));
    if (afterRead) afterRead(to);
}
