#pragma once

#include "engine/animation/tween.h"

class Material;
class SceneObject;

// How a button, tile or icon shows that it has just been unlocked: its material flashes white and fades while the
// target settles from `scale` to its own size. Gives the tween of the scale.
Tween UnlockAnimation(Ref<SceneObject> target, Ref<Material> material, float scale);
