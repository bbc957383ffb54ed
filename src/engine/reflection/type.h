#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

class Asset;
class Json;
class Reader;

// Which copy stands for which original while a tree of objects is copied.
using CopyMap = std::unordered_map<ObjectId, Object*>;

// What can be done with a field's value without knowing its C++ type.
struct ValueType {
    const std::type_info* id;
    void (*read)(void* value, const Json& json, Reader& reader);
    Json (*write)(const void* value);
    void (*copy)(void* to, const void* from, const CopyMap& copies);
    std::shared_ptr<void> (*make)();
};

struct FieldInfo {
    std::string_view name;
    ptrdiff_t offset;
    const ValueType* type;

    // `instance` is the address of the whole object: see AddressOf.
    void* In(void* instance) const { return static_cast<char*>(instance) + offset; }
    const void* In(const void* instance) const { return static_cast<const char*>(instance) + offset; }
};

// A method that content may call by name: from a wired event, an animation or a flowchart.
struct MethodInfo {
    std::string_view name;
    std::vector<const std::type_info*> parameters;
    // How to read a fixed argument; null unless there is exactly one parameter and content can write it.
    const ValueType* argument = nullptr;
    std::function<void(Object& target, const void* const* arguments)> call;
};

// The description of a component, asset or record: its fields and methods, those of its base first.
class Type {
public:
    std::string name;
    const std::type_info* id = nullptr;
    const Type* base = nullptr;
    ptrdiff_t baseOffset = 0;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    // Within a phase, lower runs earlier.
    int priority = 0;
    // Where a record keeps what a save holds beyond its fields (a Json object); -1 when it drops that.
    ptrdiff_t unknownFields = -1;

    // One of the two is set, unless the type is abstract.
    Object* (*newObject)() = nullptr;
    std::shared_ptr<void> (*newRecord)() = nullptr;
    // Set for assets that do not come from data/, such as sprites. Gives null for a path that it does not know.
    std::unique_ptr<Asset> (*loadAsset)(std::string_view path) = nullptr;
    void (*afterRead)(void* instance) = nullptr;
    void (*beforeWrite)(void* instance) = nullptr;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    bool Is(const Type& other) const;

    // Sets the fields whose keys are present. `reserved` names keys that are the caller's own.
    void Read(void* instance, const Json& json, Reader& reader,
              std::initializer_list<std::string_view> reserved = {}) const;
    Json Write(const void* instance) const;
    void Copy(void* to, const void* from, const CopyMap& copies) const;
    // Null unless the record keeps unknown fields.
    Json* UnknownFieldsIn(void* instance) const;

    // Among the registered types; null when there is none.
    static const Type* Find(std::string_view name);
    static const Type* Find(const std::type_info& id);
    // Throws for a type that lacks its REGISTER_TYPE.
    static const Type& Of(const std::type_info& id);
    static bool Register(const std::type_info& id, const Type& (*describe)());
};

std::string TypeName(const std::type_info& id);

inline void* AddressOf(Object& object) { return dynamic_cast<void*>(&object); }
inline const void* AddressOf(const Object& object) { return dynamic_cast<const void*>(&object); }
