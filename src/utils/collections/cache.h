#pragma once

#include "engine/scene/scene_object.h"

// A game-wide pool of scene objects, by the template that they were copied from. Copies that a scene load has destroyed
// are skipped.
class Cache {
public:
    // Where Add puts its copies: nowhere special, so they are roots of the active scene.
    static Ref<SceneObject> CacheParent() { return {}; }

    // Makes inactive copies ahead of time, at least one.
    static void Add(Ref<SceneObject> original, int copies);

    // A stored copy comes back inactive. With none in store a new one is made, active if the template is.
    static Ref<SceneObject> RequestObject(Ref<SceneObject> original, Ref<SceneObject> parent = {});
    static Ref<SceneObject> RequestObject(Ref<SceneObject> original, Vec3 position, Quat rotation);

    // After scaled seconds, if the object still exists.
    static void DisableAndReturnToCacheList(Ref<SceneObject> object, Ref<SceneObject> original, float seconds);
    // Destroys the stored copies.
    static void Clear();
};
