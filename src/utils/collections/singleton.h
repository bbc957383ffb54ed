#pragma once

#include "engine/core/statics.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

// Finds a component that a scene already has, and remembers it while it lives. It never makes one.
template <class T>
class Singleton {
public:
    // Searches the active objects.
    static Ref<T> Instance() {
        if (!Remembered()) Remembered() = FindComponent<T>();
        return Remembered();
    }
    // Searches the inactive ones too.
    static Ref<T> GetInstance() {
        if (!Remembered()) Remembered() = FindObjectOfTypeAll();
        return Remembered();
    }
    // Adopts the component unless one is remembered already.
    static void SayHello(Ref<T> instance) {
        if (!Remembered()) Remembered() = instance;
    }
    static Ref<T> FindObjectOfTypeAll() { return FindComponent<T>(Search::IncludeInactive); }

protected:
    Singleton() = default;

private:
    struct Held {
        Ref<T> instance;
    };
    static Ref<T>& Remembered() { return Static<Held>().instance; }
};

// The component T of the active object with a given name. Both are remembered while they live.
template <class T>
class NamedSingletonComponent {
public:
    explicit NamedSingletonComponent(std::string objectAttachedName) : _name(std::move(objectAttachedName)) {}

    Ref<T> Instance() const {
        if (_instance) return _instance;
        if (!_cachedObject) _cachedObject = FindObject(_name);
        if (_cachedObject) _instance = _cachedObject->GetComponent<T>();
        return _instance;
    }

private:
    mutable Ref<T> _instance;
    mutable Ref<SceneObject> _cachedObject;
    std::string _name;
};
