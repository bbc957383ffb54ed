/*
 * Runs the life cycle of anything that can be hurt, with the health itself kept in a
 * HealthController. Characters are set up when their sheet arrives, other objects at start from a
 * fixed value. Death blocks the character, tells listeners and the level, and then lets a routine
 * finish the job after the animation; Revive undoes those blocks and adopts a sheet anew. The
 * _dead flag links these steps: it stops healing and tells the waiting routine whether the death
 * still stands. The bonus getters combine the sheet's figures with the saved character level, so
 * they need an adopted sheet.
 */
#include "combat/damage/stats_controller.h"

#include "combat/characters/character_animation_controller.h"
#include "combat/characters/character_data_controller.h"
#include "combat/damage/health_controller.h"
#include "combat/effects/effect_data.h"
#include "combat/effects/effects_manager.h"
#include "combat/weapons/weapon_graphics_controller.h"
#include "enemies/power_ups/clone_controller.h"
#include "enemies/power_ups/explosion_controller.h"
#include "enemies/power_ups/vampirism_controller.h"
#include "engine/core/log.h"
#include "engine/core/message_router.h"
#include "engine/reflection/describe.h"
#include "progress/characters/character_sheet.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/save/character_save_list.h"
#include "progress/save/player_save.h"
#include "run/level/level_manager.h"

// Setting up, dying, healing and the character's bonuses. Damage is in stats_controller_damage.cpp.

namespace {

constexpr float DeathAnimationSeconds = 2;
constexpr float PostDeathDelay = 1.4f;

// Lets a power-up message that comes again set up the component already there instead of adding a
// second one.
template <class T>
Ref<T> GetOrAdd(SceneObject& object) {
    const auto existing = object.GetComponent<T>();
    return existing ? existing : object.AddComponent<T>();
}

}  // namespace

REGISTER_TYPE(StatsController) {
    FIELD(_isCharacter);
    FIELD(_healthValue);
    FIELD(_data);
    FIELD(_health);
    FIELD(_myElementType);
    FIELD(_destroyOnDeath);
    FIELD(_waitForDeathAnimation);
    FIELD(_knockbackable);
    FIELD(_knockbackIntensity);
    FIELD(_invincibilityTime);
    // Described under the name "OnStart", which in the class itself belongs to the method.
    FIELD_AS("OnStart", OnHealthStart);
    FIELD(OnTakeDamage);
    FIELD(OnTakeDamageCritical);
    FIELD(OnHealthLow);
    FIELD(OnDeath);
    FIELD(OnFinishDeathAnimation);
    FIELD(OnKnockback);
    FIELD(OnTakeEnergyDamage);
    FIELD(_onSpawnEffect);
    FIELD(_onDamageEffect);
    FIELD(_onDamageText);
    FIELD(_onCriticalEffect);
    FIELD(_onHealEffect);
    FIELD(_onDeathEffect);
    FIELD(_postDeathEffect);
    FIELD(_onDodgeEffect);
    FIELD(_damageTakenMultiplierCap);
    FIELD(_damageModifier);
    FIELD(notBoss);
    FIELD(_shakeIntensity);
    FIELD(_decaySpeed);
    METHOD(OnLoadCharacter);
    METHOD(TakeDamageSpecial);
}

void StatsController::OnStart() {
    // A character's health comes from its sheet, so it waits for OnLoadCharacter.
    if (!_isCharacter) OnLoadNonCharacter();
}

void StatsController::OnLoadNonCharacter() {
    // Crates and the like count as enemies here, which keeps them out of HealDamageDealt; the
    // checks that also ask for _isCharacter leave them out of vampirism and of the level's count
    // of the defeated.
    _isEnemy = true;
    _health->SetMaxHealth(_healthValue);
    _health->SetCurrentHealth(_healthValue);
    OnHealthStart.Invoke(HealthPercentage());
    AddHandler(Bind(this, &StatsController::ActivateExplosions));
}

// The handlers are added here and not in AdoptSheet, because Revive calls that as well and would
// add them again.
void StatsController::OnLoadCharacter(Ref<CharacterSheet> sheet) {
    _isEnemy = sheet->IsEnemy();
    AdoptSheet(sheet);
    if (_isEnemy) {
        AddHandler(Bind(this, &StatsController::ActivateExplosions));
        AddHandler(Bind(this, &StatsController::ActivateVampirism));
    } else {
        AddHandler(Bind(this, &StatsController::HealDamageDealt));
    }
}

void StatsController::AdoptSheet(Ref<CharacterSheet> sheet) {
    // Must come first, since HealthBonus reads _sheet.
    _sheet = sheet;
    // A clone sets its own health.
    if (!GetComponent<CloneController>()) {
        // With 100 on the sheet, a life bonus of 5 and level 3, this is 115. The health controller
        // may still scale it.
        const float health = static_cast<float>(sheet->Health()) + HealthBonus();
        _health->SetCurrentHealth(health);
        _health->SetMaxHealth(health);
    }
    _myElementType = sheet->Element();
    _onDamageEffect = sheet->OnDamageEffect();
    _onCriticalEffect = sheet->OnCriticalEffect();
    _onHealEffect = sheet->OnHealEffect();
    _onDeathEffect = sheet->OnDeathEffect();
    _onDodgeEffect = sheet->OnDodgeEffect();
    _targetPositionOffset = sheet->TargetPositionOffset();
    // Raised last, so that listeners receive the percentage of the new health.
    OnHealthStart.Invoke(HealthPercentage());
}

void StatsController::InitializeEnemy() { EffectsManager::PlayAt(_onSpawnEffect, Owner().Position() - Vec3(0, 0.5f, 0)); }

void StatsController::ActivateExplosions(const MessageTypes::OnExplosionPowerUpActivated& message) {
    if (!IsPlayerSide()) GetOrAdd<ExplosionController>(Owner())->SetupPowerUp(message.powerUpData);
}

void StatsController::ActivateVampirism(const MessageTypes::OnVampirismPowerUpActivated& message) {
    if (_isEnemy && _isCharacter) GetOrAdd<VampirismController>(Owner())->SetupPowerUp(message.powerUpData);
}

void StatsController::DeathRoutine() {
    // Set before any effect or listener runs, so that a heal set off by the death is refused.
    _dead = true;
    // Objects that are not characters may have no data, hence nothing to block.
    if (_data) {
        _data->BlockCharacter("Death");
        if (_data->WeaponGraphics()) _data->WeaponGraphics()->ShowWeapon.Block("Death");
    }
    EffectsManager::PlayAt(_onDeathEffect, Owner().Position());
    OnDeath.Invoke();

    // Crates are not reported as defeated enemies, and a scene may have no level manager.
    if (_isEnemy && _isCharacter) {
        if (const auto level = LevelManager::Instance()) level->OnEnemyDefeated(Owner());
    }
    if (_isEnemy && IsBoss() && !CheckShakeIntensity()) {
        RaiseMessage(MessageTypes::OnScreenShake{_shakeIntensity, _decaySpeed});
    }
    // If the object is inactive by now, no routine starts, so OnFinishDeathAnimation, the
    // post-death effect and the switching off below do not happen either.
    if (Owner().IsActive()) StartRoutine(WaitForDeathAnimation(_waitForDeathAnimation ? DeathAnimationSeconds : 0));
}

Routine StatsController::WaitForDeathAnimation(float seconds) {
    co_await Seconds(seconds);
    // Without this check, a character revived during the wait could be switched off again by
    // ProcessDeathResult.
    if (!_dead) co_return;  // Revived meanwhile.
    OnFinishDeathAnimation.Invoke();
    ProcessDeathResult();
}

void StatsController::ProcessDeathResult() {
    if (_postDeathEffect) {
        // Over the fallen body, which lies on its back.
        const bool facedLeft = _data && _data->Animation() && _data->Animation()->FlipX();
        const Vec3 feet = Owner().Position();
        // With the feet at x = 3, the effect's local position is 3.5 for a body that faced left
        // and 2.5 otherwise.
        const OneShotEffectParameters parameters{
            .localPosition = feet + Vec3(facedLeft ? 0.5f : -0.5f, 0, 0), .worldPosition = feet, .delay = PostDeathDelay};
        EffectsManager::Instance()->PlayEffect(_postDeathEffect, parameters, EEffectType::oneShot);
    }
    // The object is switched off rather than destroyed, which is what allows Revive to bring it
    // back.
    if (_destroyOnDeath) Owner().SetActive(false);
}

void StatsController::Revive(float revivalDuration, Ref<CharacterSheet> sheet) {
    _dead = false;
    if (_data) {
        // The names must match those used in DeathRoutine, or its blocks would stay in place.
        _data->ReleaseCharacter("Death");
        if (_data->WeaponGraphics()) _data->WeaponGraphics()->ShowWeapon.Release("Death");
        // The routine that would have let go of this may have ended with the character.
        _data->CanTakeDamageOnHazards.Release("Hazard");
    }
    // Comes before the protection routine, which needs an active object to run on.
    Owner().SetActive(true);
    AdoptSheet(sheet);
    if (_data) StartRoutine(RevivalProtection(revivalDuration));
}

// Uses a block name of its own, so that its release is kept apart from the "Death" and "Hazard"
// blocks.
Routine StatsController::RevivalProtection(float seconds) {
    _data->CanTakeDamage.Block("Revival");
    _data->CanTakeDamageOnHazards.Block("Revival");
    co_await Seconds(seconds);
    _data->CanTakeDamage.Release("Revival");
    _data->CanTakeDamageOnHazards.Release("Revival");
}

void StatsController::RecoverHealth(float fraction) { RecoverHealth(fraction, false, {}); }

void StatsController::RecoverHealth(float fraction, bool isVampirism, Ref<EffectData> healEffect) {
    if (_dead) return;
    // The fraction is of the maximum, not of what is missing: 0.25 with a maximum of 200 cures 50.
    // Whether the result is capped is up to the health controller.
    _health->Cure(MaxHealth() * fraction);
    EffectsManager::PlayOn(isVampirism ? healEffect : _onHealEffect, Owner());
    OnTakeDamage.Invoke(-fraction / CurrentHealth());
}

void StatsController::HealDamageDealt(const MessageTypes::EnemyTookDamage& message) {
    // Only a character on the player's side heals, and only for damage done to characters, so
    // shooting crates restores nothing.
    if (_isEnemy || !message.isCharacter) return;
    for (const auto& quorin : _healDamageDealtQuorins) {
        if (quorin->Data()->WeaponElement() != message.element) continue;
        // The quotient is used as a fraction of maximum health, not as points of health. The
        // return that follows means that just the first quorin of the matching element heals;
        // several do not add up.
        RecoverHealth(quorin->Amount() * message.amount / 100);
        return;
    }
}

void StatsController::IncreaseMaxHealth(float amount) {
    const float before = MaxHealth();
    // The amount is a fraction to add: 0.25 on 200 asks for 250. Current health is left as it is,
    // so the health percentage changes.
    _health->SetMaxHealth(before * (1 + amount));
    Log::Info("Max health from {} to {}", before, MaxHealth());
}

float StatsController::HealthPercentage() const { return _health->HealthPercentage(); }
float StatsController::MaxHealth() const { return _health->MaxHealth(); }
float StatsController::CurrentHealth() const { return _health->CurrentHealth(); }

int StatsController::CharacterLevel() const {
    // Looked up in the save at each call, so a new level counts from the next time a bonus is
    // read.
    return GlobalStatsManager::GetPlayerSave().GetCharacterSaveList().GetCharacter(_sheet->Character())->Level;
}

float StatsController::PrecisionBonus() const {
    // A fixed part plus a part for each level: 0.5 and 0.25 at level 2 give 1. The other bonuses
    // with two sheet figures are built alike.
    return _sheet->PrecisionDamageBonus() + _sheet->PrecisionBonus() * CharacterLevel();
}

// The level has no influence on this one.
float StatsController::CriticalChanceBonus() const { return _sheet->CriticalChanceBonus(); }

float StatsController::CriticalDamageBonus() const {
    return _sheet->CriticalDamageBonus() + _sheet->CriticalBonus() * CharacterLevel();
}

float StatsController::ElementalBuffBonus() const {
    return _sheet->ElementalBuffBonus() + _sheet->ElementalBuffBonusExtra() * CharacterLevel();
}

float StatsController::ElementalNerfBonus() const {
    return _sheet->ElementalNerfBonus() + _sheet->ElementalNerfBonusExtra() * CharacterLevel();
}

float StatsController::MultishotBonus() const {
    return _sheet->MultishotBonus() + _sheet->MultishotBonusExtra() * CharacterLevel();
}

float StatsController::DodgeChanceBonus() const {
    return _sheet->DodgeChanceBonus() + _sheet->DodgeChanceBonusExtra() * CharacterLevel();
}

// There is no fixed part here, so level 0 adds nothing.
float StatsController::HealthBonus() const { return _sheet->LifeBonus() * CharacterLevel(); }
float StatsController::EvasionDamageBonus() const { return _sheet->EvasionDamageBonusPercentage() * CharacterLevel(); }
// Counts one level more than the others: a sheet value of 2 gives 2 at level 0 and 8 at level 3.
float StatsController::SkillDurationBonus() const { return _sheet->SkillDurationBonus() * (1 + CharacterLevel()); }
