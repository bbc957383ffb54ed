/*
 * Turns trigger contacts into damage in one of two modes, picked by whether a weapon is set.
 * Lasting contact goes through OnTriggerStay with the plain damage figure, while an entry goes
 * through OnTriggerEnter with a DamageInfo. Both ask VictimOf first, which settles who may be
 * hurt.
 */
#include "combat/hazards/spikes_controller.h"

#include "combat/damage/collision_system.h"
#include "combat/damage/hit_collider.h"
#include "combat/damage/stats_controller.h"
#include "engine/physics/collider.h"
#include "engine/reflection/describe.h"
#include "progress/audio/sound.h"
#include "progress/stages/difficulty_data.h"
#include "progress/weapons/weapon_sheet.h"

namespace {
float DifficultyDamageBonus() { return DifficultyData::Instance()->GetDifficulty().DamageBonus(); }
}  // namespace

REGISTER_TYPE(SpikesController) {
    FIELD(damage);
    FIELD(_enemyArea);
    FIELD(_playerArea);
    FIELD(_weapon);
    FIELD(_onTakeDamageSound);
}

void SpikesController::SetDamageProperties(Ref<WeaponSheet> weapon, std::shared_ptr<DamageInfo> info) {
    _weapon = weapon;
    _damageInfo = std::move(info);
}

Ref<StatsController> SpikesController::VictimOf(Collider& other) const {
    const auto hurtbox = CollisionSystem::Instance()->GetHitCollider(other);
    if (!hurtbox || !hurtbox->Data()) return {};
    const auto stats = hurtbox->Stats();
    if (!stats || !stats->Invulnerable.Free()) return {};
    // The flag of a character's own side spares it: with only _enemyArea set, an enemy gives an
    // empty result and the player's side is hurt. With both set nobody is hurt, and with neither
    // set both sides are.
    return (stats->IsEnemy() ? _enemyArea : _playerArea) ? nullptr : stats;
}

void SpikesController::OnTriggerStay(Collider& other) {
    if (_weapon) return;
    if (const auto victim = VictimOf(other)) {
        // This runs again for as long as the contact lasts, so here only the Invulnerable test in
        // VictimOf holds repeated hits back.
        victim->TakeHazardDamage(_enemyArea ? ToInt(damage * DifficultyDamageBonus()) : damage, _onTakeDamageSound);
    }
}

void SpikesController::OnTriggerEnter(Collider& other) {
    if (!_weapon) return;
    const auto victim = VictimOf(other);
    if (!victim) return;
    // An info that was handed over carries its shooter's difficulty bonus already.
    victim->TakeDamage(_damageInfo ? *_damageInfo : WeaponDamage(), Owner().Position2D(), {0, 0});
    // TakeDamage, unlike TakeHazardDamage, is not handed the sound, so it is played here, and not
    // for a victim who was spared.
    StringSoundExtension::Play(_onTakeDamageSound, Owner().Position());
}

DamageInfo SpikesController::WeaponDamage() const {
    DamageInfo info(static_cast<float>(_weapon->Damage()), 1, false, false, 1, _weapon->BaseElementalBuff(),
                    _weapon->BaseElementalNerf(), false, _weapon->Element(), 1, 0);
    if (_enemyArea) info.ApplyEnemyBonus(DifficultyDamageBonus());
    return info;
}
