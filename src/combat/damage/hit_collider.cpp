/*
 * Registers the hurtbox when it is created, then ties it to its character: it takes over the
 * character's stats and fits the circle to the sheet.
 */
#include "combat/damage/hit_collider.h"

#include "combat/characters/character_data_controller.h"
#include "combat/damage/collision_system.h"
#include "combat/damage/stats_controller.h"
#include "combat/effects/effect_data.h"
#include "combat/feedback/text_effect_controller.h"
#include "engine/physics/collider.h"
#include "engine/reflection/describe.h"
#include "progress/characters/character_sheet.h"

REGISTER_TYPE(HitCollider) {
    FIELD(_data);
    FIELD(_stats);
    FIELD(_circleCollider);
    FIELD(_dodgeEffect);
    METHOD(SetCollision);
}

void HitCollider::OnCreate() {
    // A crate may also stand in a scene where nobody fights.
    if (const auto system = CollisionSystem::Instance()) system->AddHitCollider(this);
    // Without character data, the stats and the collider's size stay as they were set up.
    if (!_data) return;
    // Stats that are already assigned win over the character's.
    if (!_stats) _stats = _data->Stats();
    _data->OnCharacterLoad().AddListener(Bind(this, &HitCollider::SetCollision));
    // A character may be loaded before it is first activated.
    if (_data->GetCharacterSheet()) SetCollision(_data->GetCharacterSheet());
}

void HitCollider::SetCollision(Ref<CharacterSheet> sheet) {
    if (!_circleCollider) return;
    _circleCollider->SetRadius(sheet->HitCollisionSize());
    // Raising the circle by its own radius puts its lowest point at the object's origin: size 0.5
    // covers heights 0 to 1.
    _circleCollider->SetOffset({0, sheet->HitCollisionSize()});
}

void HitCollider::PlayDodgeEffect() { TextEffectController::ShowDodge(_dodgeEffect, Owner(), Owner().LocalPosition()); }
