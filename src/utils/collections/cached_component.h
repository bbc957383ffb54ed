#pragma once

#include "engine/scene/component.h"

// Looks up a component of a scene object once, and remembers it while it lives. A miss is searched again.
template <class T, bool InChildren = false>
class CachedComponent {
public:
    explicit CachedComponent(Ref<SceneObject> object) : _object(object) {}

    Ref<T> GetComponent() const {
        if (!_cache) _cache = InChildren ? _object->GetComponentInChildren<T>() : _object->GetComponent<T>();
        return _cache;
    }

private:
    Ref<SceneObject> _object;
    mutable Ref<T> _cache;
};

// The same, also searching the object's active descendants.
template <class T>
using CachedChildComponent = CachedComponent<T, true>;
