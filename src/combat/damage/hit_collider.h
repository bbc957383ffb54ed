#pragma once

#include "engine/scene/component.h"

class CharacterDataController;
class CharacterSheet;
class CircleCollider;
class EffectData;
class StatsController;

// A hurtbox: it sits on the object of a damageable's hit shape and leads from that collider to the stats.
//
//     if (const auto hurtbox = CollisionSystem::Instance()->GetHitCollider(collider))
//     hurtbox->Stats()->TakeDamage(...);
class HitCollider : public Component {
public:
    static void Describe(TypeInfo<HitCollider>& type);

    const Ref<StatsController>& Stats() const { return _stats; }
    // Empty for what is not a character.
    const Ref<CharacterDataController>& Data() const { return _data; }

    // Sizes the circle by the sheet and stands it on the character's feet.
    void SetCollision(Ref<CharacterSheet> sheet);
    // Shows that something has passed through harmlessly.
    void PlayDodgeEffect();

private:
    void OnCreate() override;

    Ref<CharacterDataController> _data;
    Ref<StatsController> _stats;
    Ref<CircleCollider> _circleCollider;
    Ref<EffectData> _dodgeEffect;
};
