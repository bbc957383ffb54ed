#pragma once

#include <string_view>

#include "engine/scene/component.h"

// Where a search starts: a scene object, or the object of a component. One that is empty or destroyed finds nothing.
class SearchOrigin {
public:
    SearchOrigin(const SceneObject* object) : _object(const_cast<SceneObject*>(object)) {}
    SearchOrigin(const Component* component) : SearchOrigin(component ? &component->Owner() : nullptr) {}
    SearchOrigin(const SceneObject& object) : SearchOrigin(&object) {}
    SearchOrigin(const Component& component) : SearchOrigin(&component) {}
    template <class T>
    SearchOrigin(const Ref<T>& ref) : SearchOrigin(ref.Get()) {}

    const Ref<SceneObject>& Node() const { return _object; }

private:
    Ref<SceneObject> _object;
};

// Searches of the scene tree: upward (ancestry), downward (descendent) or on the object itself (sibling). Each begins
// with the object itself, and names match whatever their case.
//
// The forms with a `result` leave it alone when it is already set, so searches chain and the first success wins. The
// Request forms add the component to the starting object when the search finds none.
namespace QevEngineExtensions {

using NodeFilter = bool (*)(const SceneObject& node);

// The nearest object of that name that passes the filter, if one is given. Inactive objects count.
Ref<SceneObject> FindAncestry(SearchOrigin from, std::string_view name, NodeFilter filter = nullptr);
// The same, level by level downward.
Ref<SceneObject> FindDescendent(SearchOrigin from, std::string_view name, NodeFilter filter = nullptr);

template <class T>
bool Carries(const SceneObject& node) {
    return static_cast<bool>(node.GetComponent<T>());
}

template <class T>
void FindSibling(SearchOrigin from, Ref<T>& result) {
    if (from.Node() && !result) result = from.Node()->GetComponent<T>();
}

// Active objects only.
template <class T>
void FindAncestry(SearchOrigin from, Ref<T>& result) {
    if (from.Node() && !result) result = from.Node()->GetComponentInParent<T>();
}

// Depth first, inactive objects included.
template <class T>
void FindDescendent(SearchOrigin from, Ref<T>& result) {
    if (from.Node() && !result) result = from.Node()->GetComponentInChildren<T>(Search::IncludeInactive);
}

inline void FindAncestry(SearchOrigin from, Ref<SceneObject>& result, std::string_view name) {
    if (!result) result = FindAncestry(from, name);
}

inline void FindDescendent(SearchOrigin from, Ref<SceneObject>& result, std::string_view name) {
    if (!result) result = FindDescendent(from, name);
}

template <class T>
void FindAncestry(SearchOrigin from, Ref<T>& result, std::string_view name) {
    if (!result) FindSibling(FindAncestry(from, name, &Carries<T>), result);
}

// An empty name matches any object.
template <class T>
void FindDescendent(SearchOrigin from, Ref<T>& result, std::string_view name) {
    if (name.empty()) return FindDescendent(from, result);
    if (!result) FindSibling(FindDescendent(from, name, &Carries<T>), result);
}

template <class T>
void FindSiblingOrAncestry(SearchOrigin from, Ref<T>& result) {
    FindSibling(from, result);
    FindAncestry(from, result);
}

// Throws when the object is gone.
template <class T>
Ref<T> RequestSibling(SearchOrigin from) {
    const Ref<T> found = from.Node()->GetComponent<T>();
    return found ? found : from.Node()->AddComponent<T>();
}

template <class T>
void RequestSibling(SearchOrigin from, Ref<T>& result) {
    if (from.Node() && !result) result = RequestSibling<T>(from);
}

template <class T>
void RequestAncestry(SearchOrigin from, Ref<T>& result) {
    FindAncestry(from, result);
    RequestSibling(from, result);
}

template <class T>
void RequestSiblingOrAncestry(SearchOrigin from, Ref<T>& result) {
    FindSibling(from, result);
    RequestAncestry(from, result);
}

template <class T>
void RequestDescendent(SearchOrigin from, Ref<T>& result) {
    FindDescendent(from, result);
    RequestSibling(from, result);
}

}  // namespace QevEngineExtensions

namespace TransformExtensions {

// Whether `candidate` is `parent` or lies below it.
bool Contains(Ref<SceneObject> parent, Ref<SceneObject> candidate);

}  // namespace TransformExtensions

namespace ResourcesUtils {

// A new copy of the template at that path. Throws when there is none.
Ref<SceneObject> Instantiate(std::string_view resourcePath);

}  // namespace ResourcesUtils
