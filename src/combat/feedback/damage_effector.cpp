/*
 * Plays a body's reaction to a hit in two independent parts. AnimateDamage displaces the pivot and
 * lets tweens bring it back, and it lights the listed renderers, which LateUpdate darkens again
 * once the blink time has run out. A new hit restarts both parts.
 */
#include "combat/feedback/damage_effector.h"

#include "combat/characters/body_parts.h"
#include "combat/damage/stats_controller.h"
#include "combat/feedback/damage_effect_config.h"
#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(DamageEffector) {
    FIELD(_renderersToBlink);
    FIELD(_body);
    FIELD(_pivot);
}

void DamageEffector::OnCreate() {
    if (_body) AddBody(_body);
}

void DamageEffector::AddBody(Ref<SceneObject> body) {
    for (const auto& part : BodyParts::Renderers(*body)) AddToRenderers(part);
}

void DamageEffector::AnimateDamage(Ref<StatsController> stats, const VisualDamageInfo& info) {
    _stats = stats;
    const DamageEffectConfig& config = *DamageEffectConfig::Config();
    const float offset = config.GetOffset(info);
    const float squash = config.GetScale(info);

    // A tween left from the last hit would go on pulling the pivot while the new jolt is being
    // set.
    CompleteTweens(_pivot);
    _pivot->SetLocalPosition(info.VisualDirection() * offset);
    // What one axis loses the other gains: a draw of 0.8 gives 1.2 in x and 0.8 in z, and 1
    // changes nothing.
    _pivot->SetLocalScale({2 - squash, 1, squash});
    TweenLocalPosition(_pivot, Vec3(0), config.TweenDuration);
    TweenScale(_pivot, 1, config.TweenDuration);

    _isShowingBlink = true;
    _blinkTimer = 0;
    for (const auto& renderer : _renderersToBlink) {
        if (!renderer) continue;
        renderer->GetMaterial()->SetColor("_BlinkColor", config.BlinkColor);
        renderer->GetMaterial()->SetFloat("_BlinkStrength", 1);
    }
}

void DamageEffector::LateUpdate() {
    if (_isShowingBlink) {
        _blinkTimer += Time::Delta();
        if (_blinkTimer >= DamageEffectConfig::Config()->BlinkDuration) EndFlash();
    }
    // Letting go of the stats makes this happen once for a death, not on every later frame.
    if (_stats && !_stats->Alive()) {
        Owner().SetLocalScale(Vec3(1));
        _stats = {};
    }
}

void DamageEffector::EndFlash() {
    // The flag is cleared as it is read, so a call from OnDisable after the flash has ended writes
    // nothing to the materials.
    if (!std::exchange(_isShowingBlink, false)) return;
    for (const auto& renderer : _renderersToBlink) {
        if (renderer) renderer->GetMaterial()->SetFloat("_BlinkStrength", 0);
    }
}
