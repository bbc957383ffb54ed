#pragma once

#include "engine/core/statics.h"
#include "engine/reflection/type.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

// The one component of type T: an active one found in the loaded scenes, or else a new one on an object of its own. It
// ends with its scene, and the next use finds or makes another.
template <class T>
class Guaranteed {
public:
    static Ref<T> Instance() { return GetInstance(false); }
    static void Request() { GetInstance(false); }
    // Adopts the component unless there is one already.
    static void SayHello(Ref<T> instance) {
        if (Held& held = Static<Held>(); !held.instance) held = {instance, false};
    }

protected:
    Guaranteed() = default;

    static Ref<T> GetInstance(bool eternal) {
        Held& held = Static<Held>();
        if (!held.instance) held = {FindComponent<T>(), false};
        if (!held.instance)
            held.instance = SceneObject::Create("_GS_" + TypeName(typeid(T)))->template AddComponent<T>();
        if (eternal && !std::exchange(held.markedEternal, true)) {
            SceneObject& object = held.instance->Owner();
            // Only roots outlive a scene.
            object.SetParent(nullptr);
            object.KeepAcrossLoads();
            object.SetName("_ES_" + TypeName(typeid(T)));
        }
        return held.instance;
    }

private:
    struct Held {
        Ref<T> instance;
        bool markedEternal = false;
    };
};

// The same component as Guaranteed<T>'s, made to outlive scene loads.
template <class T>
class Eternal : public Guaranteed<T> {
public:
    static Ref<T> Instance() { return Guaranteed<T>::GetInstance(true); }
    static void Request() { Instance(); }

protected:
    Eternal() = default;
};
