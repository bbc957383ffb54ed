/*
 * Strikes a circle on every update while _ignore is off. The hit memory in AreaHits keeps a
 * collider that stays inside from being hurt again each frame, so an area can remain open for a
 * whole swing.
 */
#include "combat/hazards/player_damage_area.h"

#include "combat/damage/damage_info.h"
#include "combat/feedback/time_controller.h"
#include "engine/reflection/describe.h"
#include "progress/audio/sound.h"

REGISTER_TYPE(PlayerDamageArea) {
    FIELD(_layermask);
    FIELD(_radius);
    FIELD(_damage);
    FIELD(_criticalMultiplier);
    FIELD(_isPrecision);
    FIELD(_isCritical);
    FIELD(_damageScale);
    FIELD(_elementalBuff);
    FIELD(_elementalNerf);
    FIELD(_enhanced);
    FIELD(_element);
    FIELD(_pushForce);
    FIELD(_freezeFrameOnHit);
    FIELD(_ignore);
    FIELD(_alwaysPlayHitSound);
    FIELD(hitSound);
    METHOD(SetDamage);
    METHOD(SetRadius);
    METHOD(SetPushForce);
    METHOD(SetHitSound);
    METHOD(SetIgnoreDamage);
    METHOD(SetAlwaysPlayHitSound);
    METHOD(ClearHits);
}

void PlayerDamageArea::Update() {
    if (_ignore) return;
    // Built anew from the fields each time, so a changed value counts from the next update on.
    const DamageInfo info(static_cast<float>(_damage), _criticalMultiplier, _isPrecision, _isCritical, _damageScale,
                          _elementalBuff, _elementalNerf, _enhanced, _element, _pushForce, 0);
    // True only for new victims, so standing in the area does not freeze the game again.
    const bool hasHit = _hits.Strike(Owner().Position2D(), _radius, _layermask, info) > 0;
    if (hasHit && _freezeFrameOnHit) TimeController::FreezeFrame();
    if (hasHit || _alwaysPlayHitSound) StringSoundExtension::Play(hitSound, Owner().Position());
}
