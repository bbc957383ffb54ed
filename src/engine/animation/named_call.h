#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"

class Json;
class Reader;
class SceneObject;
class Type;
struct MethodInfo;

// A described method with its argument, such as "Animator.Play" with "On". Unlike a wired call it is not tied to an
// object: clips and flowcharts find the receiver when the time comes.
class NamedCall {
public:
    NamedCall() = default;
    // `with` is null for a method without parameters. Throws a JsonError when the two do not make a call.
    NamedCall(const std::string& name, const Json& with, Reader& reader);

    const Type* Receiver() const { return _receiver; }
    const MethodInfo* Method() const { return _method; }
    void Invoke(Object& receiver) const;

private:
    const Type* _receiver = nullptr;
    const MethodInfo* _method = nullptr;
    std::shared_ptr<void> _argument;
};

// What a path leads to from `root`: its component of this type or, without a type, the object itself.
Ref<Object> FindByPath(SceneObject& root, const std::string& path, const Type* type);
