#pragma once

#include "combat/damage/element.h"
#include "combat/hazards/area_hits.h"
#include "engine/audio/sound_path.h"
#include "engine/scene/component.h"

// The circle in which one of the player's abilities does its damage. It strikes each victim once, until ClearHits.
// Only its mask tells friend from foe.
class PlayerDamageArea : public Component {
public:
    static void Describe(TypeInfo<PlayerDamageArea>& type);

    int Damage() const { return _damage; }
    void SetDamage(float damage) { _damage = ToInt(damage); }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    void SetPushForce(float force) { _pushForce = force; }
    void SetHitSound(SoundPath sound) { hitSound = std::move(sound); }
    void SetIgnoreDamage(bool ignore) { _ignore = ignore; }
    // In every frame in which it is armed.
    void SetAlwaysPlayHitSound(bool always) { _alwaysPlayHitSound = always; }
    void ClearHits() { _hits.Clear(); }

private:
    void Update() override;

    LayerMask _layermask;
    float _radius = 2;
    int _damage = 50;
    float _criticalMultiplier = 0;
    bool _isPrecision = false;
    bool _isCritical = false;
    float _damageScale = 1;
    float _elementalBuff = 1;
    float _elementalNerf = 1;
    bool _enhanced = false;
    EElement _element = EElement::Air;
    float _pushForce = 25;
    bool _freezeFrameOnHit = false;
    bool _ignore = false;
    bool _alwaysPlayHitSound = false;
    SoundPath hitSound;

    AreaHits _hits;
};
