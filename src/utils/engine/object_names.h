#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"

class Component;
class SceneObject;

// How objects are named in logs and debug texts.
namespace QevEngineExtensions {

inline constexpr std::string_view NULL_STRING = "NULL";

// The names from the root down, as in "Body.Arm.Hand". Throws when the object is gone.
std::string HierarchyName(Ref<SceneObject> object);
std::string HierarchyNameOrNull(Ref<SceneObject> object, std::string_view nullString = NULL_STRING);
// As in "Body.Arm<Weapon>".
std::string HierarchyNameOrNull(Ref<Component> component, std::string_view nullString = NULL_STRING);

// The name of a scene object, an asset, or a component's object.
std::string NameOrNull(Ref<Object> object, std::string_view nullString = NULL_STRING);

// The own text of what a handle, pointer or optional holds.
template <class Pointer>
std::string ToStringOrNull(const Pointer& object, std::string_view nullString = NULL_STRING) {
    if (!object) return std::string(nullString);
    if constexpr (requires { object->ToString(); }) {
        return object->ToString();
    } else {
        return object->DebugName();
    }
}

}  // namespace QevEngineExtensions

namespace Algorithm {

// Compares what two handles, pointers or optionals hold, by its own equality if it has one. Two absent ones are equal.
template <class Pointer>
bool SafeEquals(const Pointer& a, const Pointer& b) {
    if (!a || !b) return !a && !b;
    if constexpr (requires { *a == *b; }) {
        return *a == *b;
    } else {
        return a == b;
    }
}

}  // namespace Algorithm
