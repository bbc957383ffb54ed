/*
 * Builds readable names for scene objects, components and assets. HierarchyName climbs to the root
 * by recursion and adds each name on the way back. The OrNull variants put a substitute text in
 * place of a missing object.
 */
#include "utils/engine/object_names.h"

#include "engine/assets/asset.h"
#include "engine/reflection/type.h"
#include "engine/scene/component.h"

namespace QevEngineExtensions {

std::string HierarchyName(Ref<SceneObject> object) {
    const Ref<SceneObject> parent = object->Parent();
    return parent ? HierarchyName(parent) + "." + object->Name() : object->Name();
}

std::string HierarchyNameOrNull(Ref<SceneObject> object, std::string_view nullString) {
    return object ? HierarchyName(object) : std::string(nullString);
}

std::string HierarchyNameOrNull(Ref<Component> component, std::string_view nullString) {
    if (!component) return std::string(nullString);
    // The type's name goes on the end, which tells apart several components of one object.
    return HierarchyName(component->Owner()) + "<" + component->GetType().name + ">";
}

std::string NameOrNull(Ref<Object> object, std::string_view nullString) {
    // Tries one kind after another. An object that is none of the three gets the substitute text.
    if (const auto node = object.As<SceneObject>()) return node->Name();
    if (const auto component = object.As<Component>()) return component->Owner().Name();
    if (const auto asset = object.As<Asset>()) return asset->Name();
    return std::string(nullString);
}

}  // namespace QevEngineExtensions
