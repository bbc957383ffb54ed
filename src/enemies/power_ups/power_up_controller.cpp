/*
 * Applies the power-ups that the player picks and remembers them for the run. ActivatePowerUp
 * first records the pick through EquipPowerUp and then branches on its type, either passing it to
 * another system or building a companion, shield or orb ring. The recorded list also answers stack
 * queries and drives Revive, which repeats a few effects without recording them again. OnCreate
 * has to run first, because the character's data is read unchecked.
 */
#include "enemies/power_ups/power_up_controller.h"

#include <algorithm>

#include "combat/characters/character_data_controller.h"
#include "combat/damage/stats_controller.h"
#include "combat/weapons/player_runtime_stats.h"
#include "combat/weapons/weapons_controller.h"
#include "enemies/ai/ai_system.h"
#include "enemies/evasions/evasion_controller.h"
#include "enemies/power_ups/clone_controller.h"
#include "enemies/power_ups/decoy.h"
#include "enemies/power_ups/invincibility_controller.h"
#include "enemies/power_ups/orbs_controller.h"
#include "enemies/power_ups/power_up_data.h"
#include "engine/core/log.h"
#include "engine/core/message_router.h"
#include "engine/reflection/describe.h"
#include "meta/quests/daily_quest_stats.h"
#include "meta/quests/main_quest_stats.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "run/level/level_manager.h"
#include "run/messages.h"

REGISTER_TYPE(PowerUpController) {}

namespace {

constexpr int MaxOrbs = 4;

}  // namespace

void PowerUpController::OnCreate() { _data = GetComponent<CharacterDataController>(); }

void PowerUpController::ActivatePowerUp(Ref<PowerUpData> powerUp) {
    if (!powerUp) return;
    // Recorded before it is applied, so whatever the effect sets off finds the new power-up in
    // EquipedPowerUps already.
    EquipPowerUp(powerUp);

    WeaponsController& weapons = *_data->Weapons();
    const float amount = powerUp->Amount();
    switch (powerUp->GetType()) {
        case PowerUpType::ImproveWeaponTrait:
            return weapons.SetBonusStats(powerUp->WeaponTraits());
        case PowerUpType::TeamUp:
            return CreateClone(*powerUp);
        case PowerUpType::Health:
            return _data->Stats()->IncreaseMaxHealth(amount);
        case PowerUpType::AmmoRegen:
            GlobalStatsManager::PlayerStats().BonusAmmo += amount;
            return weapons.ActivateSkillTriggeredAmmoQuorin();
        case PowerUpType::CoolDown:
            return GetComponent<EvasionController>()->DecreaseCoolDown(amount);
        case PowerUpType::SlowEnemyBullets:
            return AISystem::Instance()->IncreaseProjectileSpeedNerf(amount);
        case PowerUpType::DoubleShot:
            return weapons.GetDoubleShot(amount);
        case PowerUpType::Shields:
            return AddShield(powerUp);
        case PowerUpType::BigShot:
            return weapons.ActivateScaledShotPowerUp(powerUp);
        case PowerUpType::HealthRecover:
            if (powerUp->IsVampirism()) return RaiseMessage(MessageTypes::OnVampirismPowerUpActivated{powerUp});
            return _data->Stats()->RecoverHealth(amount);
        case PowerUpType::Explosion:
            return RaiseMessage(MessageTypes::OnExplosionPowerUpActivated{powerUp});
        case PowerUpType::SkillTriggeredWeaponTrait:
            return AddSkillTriggeredTraits(*powerUp);
        case PowerUpType::Decoy:
            return ArmDecoy(*powerUp);
        case PowerUpType::Orb:
            return CreateOrbs(powerUp);
        case PowerUpType::PiercingShot:
            return weapons.ActivatePiercingShot(powerUp);
        case PowerUpType::BouncingShot:
            return weapons.ActivateBouncingShot(powerUp);
        case PowerUpType::RicochetShot:
            return weapons.ActivateRicochetShot(powerUp);
        case PowerUpType::Rockets:
            return weapons.ActivateRockets(powerUp);
    }
}

// Counts every pick with this id, so one taken three times gives 3 and one never taken gives 0.
int PowerUpController::GetPowerUpStackById(int id) const {
    return static_cast<int>(
        std::ranges::count(_equipedPowerUps, id, [](const RuntimePowerUp& taken) { return taken.Data()->Id(); }));
}

// _invincibility is null until the first shield is taken, which reads as no active shield.
bool PowerUpController::HasAnyShieldActive() const { return _invincibility && _invincibility->HasShieldActive(); }

// Goes through the picks one by one, so two trait power-ups are both applied again.
// ActivatePowerUp would not do here: it would append to the list during the loop and count each
// pick in the save a second time.
void PowerUpController::Revive() {
    for (const RuntimePowerUp& taken : _equipedPowerUps) {
        const PowerUpData& powerUp = *taken.Data();
        switch (powerUp.GetType()) {
            case PowerUpType::ImproveWeaponTrait:
                _data->Weapons()->SetBonusStats(powerUp.WeaponTraits());
                break;
            case PowerUpType::TeamUp:
                if (_clone) _clone->Revive();
                break;
            case PowerUpType::SlowEnemyBullets:
                AISystem::Instance()->IncreaseProjectileSpeedNerf(powerUp.Amount());
                break;
            // The other types are left as they are; running them all again would, for example, add
            // to BonusAmmo a second time.
            default:
                break;
        }
    }
}

void PowerUpController::EquipPowerUp(Ref<PowerUpData> powerUp) {
    const RuntimePowerUp& taken = _equipedPowerUps.emplace_back(powerUp);

    const PlayerSave& save = GlobalStatsManager::GetPlayerSave();
    BoolState& everCollected = save.GetMainQuestStats().PowerUpsCollected().at(powerUp->Id());
    // The flag lets each id raise the main total once, while the daily total grows with every
    // pick: taking a new power-up twice adds 1 to the first and 2 to the second.
    if (!everCollected.Value()) {
        everCollected.SetValue(true);
        save.GetMainQuestStats().TotalPowerUpsCollected().PlusOne();
    }
    save.GetDailyQuestStats().TotalPowerUpsCollected().PlusOne();
    Log::Info("Equipado Power Up {} Tier {} - Total Equipados: {}", taken.Name(), powerUp->GetTier(),
              _equipedPowerUps.size());
}

void PowerUpController::CreateClone(const PowerUpData& powerUp) {
    _clone = Instantiate(Ref<SceneObject>(Owner()))->AddComponent<CloneController>();
    _clone->Init(_data, powerUp.GetWeaponSheet());
}

void PowerUpController::AddShield(Ref<PowerUpData> powerUp) {
    if (!_invincibility) _invincibility = Owner().AddComponent<InvincibilityController>();
    _invincibility->SetInvincibilityMode(powerUp);
}

void PowerUpController::AddSkillTriggeredTraits(const PowerUpData& powerUp) {
    PlayerRuntimeStats& run = GlobalStatsManager::PlayerStats();
    // Assigned, not added: the latest pick sets the duration, while the bundles of traits pile up.
    run.BonusWeaponTraitDuration = powerUp.Amount();
    std::vector<Vec2>& bundle = run.TemporaryBonusTraits.emplace_back();
    for (const auto& [trait, amounts] : powerUp.WeaponTraits()) {
        // A trait is packed as x and its first amount as y: trait value 2 with amounts 0.5 and 0.8
        // becomes (2, 0.5).
        bundle.emplace_back(static_cast<int>(trait), amounts.at(0));
    }
    _data->Weapons()->ActivateSkillTriggeredWeaponTraitBonusQuorin();
}

void PowerUpController::ArmDecoy(const PowerUpData& powerUp) {
    _canSpawnDecoy = true;
    _decoy = powerUp.SpecialProjectile();
    GetComponent<EvasionController>()->StartEvasion.AddListener(Bind(this, &PowerUpController::CreateDecoy));
}

void PowerUpController::CreateDecoy() {
    // The flag turns away evasions made while a decoy stands; that decoy's death raises it again,
    // so the next evasion after it leaves a new one.
    if (!_canSpawnDecoy) return;
    _canSpawnDecoy = false;
    const Ref<SceneObject> decoy = Instantiate(_decoy, Owner().Position());
    decoy->GetComponent<Decoy>()->Init(Owner());
    decoy->GetComponent<StatsController>()->OnDeath.AddListener(Bind(this, [this] { _canSpawnDecoy = true; }));
}

void PowerUpController::CreateOrbs(Ref<PowerUpData> powerUp) {
    // Init gives the first orb, and the second and third picks add one each. On the fourth, AddOrb
    // returns 4, which meets MaxOrbs, and the level is asked to remove the power-up. Later orbs
    // keep the first pick's damage, as Init is not repeated.
    if (!_orbsController) {
        _orbsController = Instantiate(powerUp->SpecialProjectile(), Owner())->GetComponent<OrbsController>();
        _orbsController->Init(powerUp->Amount(), powerUp->ElementalBuff(), powerUp->ElementalNerf());
    } else if (_orbsController->AddOrb() >= MaxOrbs) {
        LevelManager::Instance()->RemovePowerUp(powerUp);
    }
}
