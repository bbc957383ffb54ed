/*
 * Sets the flash and the starting scale at once, then runs two tweens of half a second side by
 * side.
 */
#include "shell/ui/unlock_animation.h"

#include "engine/animation/tweens.h"
#include "engine/graphics/material.h"

Tween UnlockAnimation(Ref<SceneObject> target, Ref<Material> material, float scale) {
    constexpr float Duration = 0.5f;
    material->SetColor("_Color", Color::White);
    material->SetFloat("_Strength", 1);
    // The caller gets no handle to this fade, only to the scale.
    TweenFloat(material, "_Strength", 0, Duration);
    target->SetLocalScale(Vec3(scale));
    return TweenScale(target, 1, Duration).SetEase(EEase::OutBack);
}
