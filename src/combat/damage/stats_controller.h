#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "combat/damage/damage_info.h"
#include "engine/core/wired_event.h"
#include "engine/scene/component.h"
#include "events/event_slot.h"
#include "events/semaphores/semaphore.h"
#include "run/messages.h"

class CharacterDataController;
class CharacterSheet;
class EffectData;
class HealthController;
class RuntimeQuorin;
struct DamageTextEffectParameters;

// Where every hit ends, on a character or on a destructible thing. It decides whether the hit lands and how hard,
// shows it, and runs the death. It also heals and revives, and knows the bonuses of the character's level.
class StatsController : public Component {
public:
    static void Describe(TypeInfo<StatsController>& type);

    void OnLoadCharacter(Ref<CharacterSheet> sheet);
    void OnLoadNonCharacter();
    // Plays the spawn effect.
    void InitializeEnemy();

    // Damage. None of it reaches the dead, and the player's side may dodge it.

    // From a projectile, a beam, a blast or a blow.
    void TakeDamage(const DamageInfo& info, Vec2 hitPoint, Vec2 knockbackDirection);
    // A flat amount, which neither elements nor power change.
    void TakeDamageSpecial(float damage);
    // From the floor. It passes through shields, and is followed by a moment of safety from hazards.
    void TakeHazardDamage(int damage, std::string_view sound);
    int CalculateDamage(const DamageInfo& info) const;
    void KnockbackRoutine(Vec2 knockback);
    // Rolls the dice.
    bool CanDodge() const;
    void PlayDodgeEffect();
    void PlayShieldSFX();

    // Life and death.

    void DeathRoutine();
    void ProcessDeathResult();
    Routine WaitForDeathAnimation(float seconds);
    // Back at full health as that sheet, and safe for `revivalDuration` seconds.
    void Revive(float revivalDuration, Ref<CharacterSheet> sheet);
    // By a fraction of the maximum. The dead are past healing.
    void RecoverHealth(float fraction);
    void RecoverHealth(float fraction, bool isVampirism, Ref<EffectData> healEffect);
    // The maximum times 1 + amount. The current health stays.
    void IncreaseMaxHealth(float amount);

    float HealthPercentage() const;
    float MaxHealth() const;
    float CurrentHealth() const;
    bool Alive() const { return HealthPercentage() > 0; }
    const Ref<HealthController>& Health() const { return _health; }
    bool Dead() const { return _dead; }
    void SetDead(bool dead) { _dead = dead; }

    // Every destructible counts as an enemy.
    bool IsEnemy() const { return _isEnemy; }
    bool IsCharacter() const { return _isCharacter; }
    bool IsBoss() const { return !notBoss; }
    // Empty for what is not a character.
    const Ref<CharacterDataController>& Data() const { return _data; }
    EElement Element() const { return _myElementType; }
    void SetElement(EElement element) { _myElementType = element; }
    // Scales every shot that the character fires.
    float DamageModifier() const { return _damageModifier; }
    void SetDamageModifier(float modifier) { _damageModifier = modifier; }
    std::vector<std::shared_ptr<RuntimeQuorin>>& HealDamageDealtQuorins() { return _healDamageDealtQuorins; }
    // Where others aim.
    Vec3 TargetPosition() const { return Owner().Position() + _targetPositionOffset; }
    Vec3 GetHealthBarPosition() const;
    // True when its death shakes nothing.
    bool CheckShakeIntensity() const { return _shakeIntensity <= 0; }

    // The sheet's bonuses at the character's level in the save.

    int CharacterLevel() const;
    float PrecisionBonus() const;
    float CriticalChanceBonus() const;
    float CriticalDamageBonus() const;
    float ElementalBuffBonus() const;
    float ElementalNerfBonus() const;
    float MultishotBonus() const;
    float DodgeChanceBonus() const;
    float HealthBonus() const;
    float EvasionDamageBonus() const;
    float SkillDurationBonus() const;

    // After each hit that has landed, of whatever kind.
    IEventRegister<VisualDamageInfo>& OnTakeAnyDamage() { return _onTakeAnyDamage; }
    // With the fraction of health, on loading and on reviving. Content wires it as "OnStart".
    WiredEvent<float> OnHealthStart;
    // With the damage over the health that is left: 1 when none is, and below 0 for a heal.
    WiredEvent<float> OnTakeDamage;
    // A critical hit that did not kill.
    WiredEvent<> OnTakeDamageCritical;
    WiredEvent<> OnHealthLow;
    WiredEvent<> OnDeath;
    WiredEvent<> OnFinishDeathAnimation;
    WiredEvent<Vec2> OnKnockback;
    // Of a boss, with the damage over the health before it.
    WiredEvent<float> OnTakeEnergyDamage;

    // While blocked, shots, blows and traps pass through. It is they that ask.
    Semaphore Invulnerable;
    Semaphore CanInteract;

private:
    void OnStart() override;

    void AdoptSheet(Ref<CharacterSheet> sheet);
    Routine RevivalProtection(float seconds);
    Routine HazardProtection();
    void HealDamageDealt(const MessageTypes::EnemyTookDamage& message);
    void ActivateExplosions(const MessageTypes::OnExplosionPowerUpActivated& message);
    void ActivateVampirism(const MessageTypes::OnVampirismPowerUpActivated& message);

    bool IsPlayerSide() const { return _isCharacter && !_isEnemy; }
    bool Escapes(Semaphore CharacterDataController::*permission);
    float PowerRelation() const;
    // True when that was the last of it.
    bool LoseHealth(float amount);
    void CountElementalKill(EElement element) const;
    void ShowDamageText(DamageTextEffectParameters text, int shown);
    void AnnounceDamage(float amount);
    void AnnounceLowHealth();

    bool _isCharacter = true;
    float _healthValue = 0;  // Of what is not a character.
    Ref<CharacterDataController> _data;
    Ref<HealthController> _health;
    EElement _myElementType = EElement::Air;
    bool _destroyOnDeath = true;  // The object is deactivated, not destroyed.
    bool _waitForDeathAnimation = false;
    bool _knockbackable = false;
    float _knockbackIntensity = 1;
    float _invincibilityTime = 0.5f;
    Ref<EffectData> _onSpawnEffect;
    Ref<EffectData> _onDamageEffect;
    Ref<EffectData> _onDamageText;
    Ref<EffectData> _onCriticalEffect;
    Ref<EffectData> _onHealEffect;
    Ref<EffectData> _onDeathEffect;
    Ref<EffectData> _postDeathEffect;
    Ref<EffectData> _onDodgeEffect;
    float _damageTakenMultiplierCap = 2;
    float _damageModifier = 1;
    bool notBoss = true;
    float _shakeIntensity = 0;
    float _decaySpeed = 0;

    EventSlot<VisualDamageInfo> _onTakeAnyDamage;
    Ref<CharacterSheet> _sheet;
    Vec3 _targetPositionOffset{};
    std::vector<std::shared_ptr<RuntimeQuorin>> _healDamageDealtQuorins;
    bool _isEnemy = false;
    bool _dead = false;
};
