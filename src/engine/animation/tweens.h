#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"

class Material;
class SpriteRenderer;

// The tweens of scene objects, sprites and materials. Those of widgets are in engine/ui/.

Tween TweenPosition(Ref<SceneObject> object, Vec3 end, float seconds);
Tween TweenLocalPosition(Ref<SceneObject> object, Vec3 end, float seconds);
Tween TweenLocalPositionX(Ref<SceneObject> object, float end, float seconds);

Tween TweenScale(Ref<SceneObject> object, Vec3 end, float seconds);
Tween TweenScale(Ref<SceneObject> object, float end, float seconds);
Tween TweenScaleX(Ref<SceneObject> object, float end, float seconds);
Tween TweenScaleY(Ref<SceneObject> object, float end, float seconds);

// Throws the scale out by `punch` and lets it swing back to where it was. `vibrato` is the number of swings a second;
// `elasticity`, from 0 to 1, is how far it may swing to the other side.
Tween TweenPunchScale(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

// Travels to `end` in arcs that rise `height` above the straight way. The default ease is linear.
Tween TweenJump(Ref<SceneObject> object, Vec3 end, float height, int jumps, float seconds);
Tween TweenLocalJump(Ref<SceneObject> object, Vec3 end, float height, int jumps, float seconds);

Tween TweenColor(Ref<SpriteRenderer> sprite, Color end, float seconds);
Tween TweenAlpha(Ref<SpriteRenderer> sprite, float end, float seconds);
Tween TweenFloat(Ref<Material> material, std::string parameter, float end, float seconds);
