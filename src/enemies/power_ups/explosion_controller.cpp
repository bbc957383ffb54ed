/*
 * Turns a death into an area blast. SetupPowerUp stores the power-up and subscribes to the death
 * event, OnDeath decides whether this kind of victim may explode, and Explode builds the blast
 * from the stored data. SetupPowerUp has to come first, since the others read what it stored.
 */
#include "enemies/power_ups/explosion_controller.h"

#include <algorithm>

#include "combat/hazards/area_explosion.h"
#include "combat/damage/damage_info.h"
#include "combat/characters/character_data_controller.h"
#include "combat/effects/particle_effect_controller.h"
#include "combat/damage/stats_controller.h"
#include "combat/effects/effect_data.h"
#include "enemies/power_ups/power_up_controller.h"
#include "enemies/power_ups/power_up_data.h"
#include "engine/reflection/describe.h"
#include "progress/audio/sound.h"
#include "run/level/gameplay_scene_initializer.h"

REGISTER_TYPE(ExplosionController) {}

namespace {

bool HasPlayerSeveralExplosions() {
    const auto run = GameplaySceneInitializer::Instance();
    // Without a running level there is no player to ask, which counts as not having several.
    if (!run) return false;
    const auto typeOf = [](const RuntimePowerUp& taken) { return taken.Data()->GetType(); };
    const auto& taken = run->PlayerData()->GetPowerUpController()->EquipedPowerUps();
    return std::ranges::count(taken, PowerUpType::Explosion, typeOf) > 1;
}

}  // namespace

void ExplosionController::SetupPowerUp(Ref<PowerUpData> powerUp) {
    _powerUpData = powerUp;
    _stats = GetComponent<StatsController>();
    _stats->OnDeath.AddListener(Bind(this, &ExplosionController::OnDeath));
}

void ExplosionController::OnDeath() {
    // One power-up covers either characters or other objects: with AffectsEnemies true, an object
    // that is no character gives false == true and stays quiet. From the second explosion power-up
    // on, a count of 2 > 1 lets both kinds explode.
    if (_stats->IsCharacter() == _powerUpData->AffectsEnemies() || HasPlayerSeveralExplosions()) Explode();
}

void ExplosionController::Explode() {
    const PowerUpData& powerUp = *_powerUpData;
    const EffectData& effect = *powerUp.GetEffectData();
    const auto damage = std::make_shared<DamageInfo>(powerUp.Amount(), 0, false, false, 1, 0, 0, false,
                                                     EElement::Metal, 0, powerUp.Range());
    const auto blast = Instantiate(effect.VisualEffect(), ToVec3(Owner().Position2D()))->GetComponent<AreaExplosion>();
    blast->SetData(powerUp.Range(), powerUp.ExplosionWaitingTime(), damage);
    blast->GetComponentInChildren<ParticleEffectController>()->PlayEffect();
    StringSoundExtension::Play(effect.SoundEffect());
}
