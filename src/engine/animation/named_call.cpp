/*
 * Resolves a written call to a described method and reads its argument once, so that invoking it
 * later needs only a receiver. FindByPath finds such a receiver under a root, or gives an empty
 * reference.
 */
#include "engine/animation/named_call.h"

#include "engine/core/json.h"
#include "engine/reflection/type.h"
#include "engine/scene/component.h"
#include "engine/text/format.h"
#include "engine/text/utf8.h"

NamedCall::NamedCall(const std::string& name, const Json& with, Reader& reader) {
    const auto words = Split(name, '.');
    // A name that is not exactly two words, an unknown class and an unknown method all end in the
    // same error below.
    _receiver = words.size() == 2 ? Type::Find(words[0]) : nullptr;
    _method = _receiver ? _receiver->FindMethod(words[1]) : nullptr;
    if (!_method) throw JsonError(Format("there is no method \"{0}\"", name));
    if (with.IsNull() ? !_method->parameters.empty() : !_method->argument) {
        throw JsonError(Format("\"with\" does not fit the parameters of {0}", name));
    }
    if (with.IsNull()) return;
    _argument = _method->argument->make();
    _method->argument->read(_argument.get(), with, reader);
}

void NamedCall::Invoke(Object& receiver) const {
    // For a method without parameters the one entry is null.
    const void* const arguments[] = {_argument.get()};
    if (_method) _method->call(receiver, arguments);
}

Ref<Object> FindByPath(SceneObject& root, const std::string& path, const Type* type) {
    const Ref<SceneObject> object = path.empty() ? root : root.Find(path);
    if (!object || !type || *type->id == typeid(SceneObject)) return object;
    for (const auto& component : object->ComponentList()) {
        if (component->GetType().Is(*type)) return *component;
    }
    return {};
}
