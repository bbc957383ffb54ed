/*
 * Takes a hit from its arrival to its last event, for characters and destructibles alike. The
 * three ways in, an ordinary hit, a flat amount and a hazard, share one path: Escapes may drop the
 * hit before anything changes, LoseHealth passes the amount to the health controller and reports a
 * kill, and the rest shows and announces the result. The kill is held in a local, since the steps
 * after DeathRoutine still depend on it. The trigger of _onTakeAnyDamage comes last in all three,
 * so its listeners run after the health has changed and any death has begun.
 */
#include "combat/characters/character_data_controller.h"
#include "combat/damage/health_controller.h"
#include "combat/damage/stats_controller.h"
#include "combat/effects/effect_data.h"
#include "combat/effects/effects_manager.h"
#include "combat/feedback/text_effect_controller.h"
#include "enemies/power_ups/power_up_controller.h"
#include "engine/core/message_router.h"
#include "engine/core/random.h"
#include "meta/quests/daily_quest_stats.h"
#include "progress/audio/sound.h"
#include "progress/helpers/format_manager.h"
#include "progress/hub/collections_cache.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "run/hud/lifebar_canvas.h"

namespace {

// A fraction of the maximum. The test is strict, so a character at exactly this fraction is not
// yet low.
constexpr float LowHealth = 0.15f;
constexpr Vec2 ToChest{0, 0.5f};

ElementRelation RelationOf(const DamageInfo& info, EElement defense) {
    return ConfigurationsCache::GetElementsTable()->GetRelation(info.Element(), defense);
}

}  // namespace

void StatsController::TakeDamage(const DamageInfo& hit, Vec2 hitPoint, Vec2 knockbackDirection) {
    if (Escapes(&CharacterDataController::CanTakeDamage)) return;

    // A listener may recycle the projectile that holds the original.
    const DamageInfo info = hit;
    const ElementRelation relation = RelationOf(info, _myElementType);
    // The power relation scales what the element left: 30 at a relation of 0.5 becomes 15. The
    // floor at 0 keeps a negative result from raising the health.
    const float amount = std::max(0.f, PowerRelation() * static_cast<float>(info.DamageAgainst(relation)));
    const Vec2 knockback =
        knockbackDirection * info.KnockbackForce() * ZephonConstants::KnockbackVelocity * _knockbackIntensity;

    // Has to come before the loss, because the share is of the health before the hit: 50 from 200
    // is 0.25, but afterwards it would be 50 / 150.
    if (IsBoss()) OnTakeEnergyDamage.Invoke(amount / CurrentHealth());
    const bool killed = LoseHealth(amount);
    if (killed) {
        CountElementalKill(info.Element());
    } else if (info.IsCritical() && _onCriticalEffect) {
        EffectsManager::PlayAt(_onCriticalEffect, ToVec3(Owner().Position2D() + ToChest));
        OnTakeDamageCritical.Invoke();
    }
    // Sent for a killing hit too, and before DeathRoutine runs.
    KnockbackRoutine(knockback);
    if (killed) DeathRoutine();

    const bool isBuffed = relation == ElementRelation::Strong;
    // Only the number shown is whole. The health controller has been given the amount with its
    // fraction.
    ShowDamageText({.crit = info.IsCritical(),
                    .buffed = isBuffed,
                    .nerfed = relation == ElementRelation::Weak,
                    .precision = info.IsPrecision()},
                   ToInt(amount));
    EffectsManager::PlayAt(_onDamageEffect, ToVec3(hitPoint));
    AnnounceDamage(amount);
    // An enemy's hit sends one of the two messages. The killing blow is not in EnemyTookDamage, so
    // a listener that adds up damage from that message misses it.
    if (_isEnemy && killed) {
        RaiseMessage(MessageTypes::EnemyDeath{_isCharacter, Owner()});
    } else if (_isEnemy) {
        RaiseMessage(MessageTypes::EnemyTookDamage{amount, info.Element(), info.IsCritical(), _isCharacter});
    }
    AnnounceLowHealth();
    _onTakeAnyDamage.Trigger({ToVec3(knockbackDirection), VisualDamageOrigin::DEFAULT, ToInt(amount), isBuffed, killed});
}

// Takes the amount as it comes, with no element, critical or power relation. It also sends neither
// of the enemy messages and counts no elemental kill. The zero knockback still raises OnKnockback
// on whatever can be knocked back.
void StatsController::TakeDamageSpecial(float damage) {
    if (Escapes(&CharacterDataController::CanTakeDamage)) return;

    if (IsBoss()) OnTakeEnergyDamage.Invoke(damage / CurrentHealth());
    const bool killed = LoseHealth(damage);
    KnockbackRoutine({0, 0});
    if (killed) DeathRoutine();

    ShowDamageText({}, ToInt(damage));
    EffectsManager::PlayAt(_onDamageEffect, Owner().Position());
    AnnounceDamage(damage);
    AnnounceLowHealth();
    _onTakeAnyDamage.Trigger({.Origin = VisualDamageOrigin::SPECIAL, .Value = ToInt(damage), .HasKilled = killed});
}

void StatsController::TakeHazardDamage(int damage, std::string_view sound) {
    if (Escapes(&CharacterDataController::CanTakeDamageOnHazards)) return;

    StringSoundExtension::Play(sound, Owner().Position());
    // The permission lives in the character's data, so a destructible gets no pause and is hurt by
    // each call until it is dead.
    if (_data && IsActiveAndEnabled()) StartRoutine(HazardProtection());
    const bool killed = LoseHealth(static_cast<float>(damage));
    AnnounceDamage(static_cast<float>(damage));
    AnnounceLowHealth();
    ShowDamageText({}, damage);
    if (killed) DeathRoutine();
    _onTakeAnyDamage.Trigger({.Origin = VisualDamageOrigin::HAZARD, .Value = damage, .HasKilled = killed});
}

// Blocks hazards alone, so ordinary hits still land meanwhile. The release has to give the same
// name as the block.
Routine StatsController::HazardProtection() {
    _data->CanTakeDamageOnHazards.Block("Hazard");
    co_await Seconds(_invincibilityTime);
    _data->CanTakeDamageOnHazards.Release("Hazard");
}

// Whether a hit comes to nothing: on the dead, against a withheld permission, or by a dodge.
bool StatsController::Escapes(Semaphore CharacterDataController::*permission) {
    // The order matters: the dodge is rolled last, so a hit that is refused anyway shows no dodge.
    // For an enemy a withheld permission is silent, as only the player's side has the shield
    // sound.
    if (_dead) return true;
    if (_data && !((*_data).*permission).Free()) {
        if (IsPlayerSide() && _data->GetPowerUpController()->HasAnyShieldActive()) PlayShieldSFX();
        return true;
    }
    if (!IsPlayerSide() || !CanDodge()) return false;
    PlayDodgeEffect();
    return true;
}

// A chance of 0 has to be ruled out before the roll, since a roll of exactly 0 would pass the
// comparison. From 1 upwards no roll is needed.
bool StatsController::CanDodge() const {
    const float chance = DodgeChanceBonus();
    return chance > 0 && (chance >= 1 || Random::Value() <= chance);
}

// Applies the element but neither the power relation nor the floor at 0, so TakeDamage may take a
// different amount.
int StatsController::CalculateDamage(const DamageInfo& info) const {
    return info.DamageAgainst(RelationOf(info, _myElementType));
}

// A player who is too weak for the stage deals less and takes more.
float StatsController::PowerRelation() const {
    if (!_isCharacter || !GlobalStatsManager::IsWeakerThanLevel()) return 1;
    if (_isEnemy) return GlobalStatsManager::DamagePowerRelation();
    // Only what the player's side takes is capped: with a cap of 2, a relation of 3 counts as 2.
    return std::min(GlobalStatsManager::TakeDamagePowerRelation(), _damageTakenMultiplierCap);
}

// Exactly 0 is a kill: 10 damage on 10 health leaves nothing.
bool StatsController::LoseHealth(float amount) {
    _health->TakeDamage(amount);
    return CurrentHealth() <= 0;
}

// Leaves out destructibles and whoever has the player's kind of health. The daily element is kept
// as a number and compared with the enum's value, so reordering EElement would change which kills
// count.
void StatsController::CountElementalKill(EElement element) const {
    if (!_isCharacter || _health.As<PlayerHealthController>() || !DailyQuestStats::IsUnlocked()) return;
    DailyQuestStats& quests = GlobalStatsManager::GetPlayerSave().GetDailyQuestStats();
    if (quests.DailyElement().Value() == static_cast<int>(element)) quests.KilledWithElements().PlusOne();
}

void StatsController::KnockbackRoutine(Vec2 knockback) {
    if (_knockbackable) OnKnockback.Invoke(knockback);
}

// With 70 health left, 30 damage gives about 0.43. Damage of 50 on 20 health leaves -30, and the
// plain quotient would be about -1.67, so 1 is sent instead.
void StatsController::AnnounceDamage(float amount) {
    // Divided by the health below zero that an overkill leaves, it would pass for a heal.
    OnTakeDamage.Invoke(CurrentHealth() <= 0 && amount > 0 ? 1 : amount / CurrentHealth());
}

// Raised again by each hit that leaves the health this low, not just by the one that crosses the
// line.
void StatsController::AnnounceLowHealth() {
    if (HealthPercentage() < LowHealth) OnHealthLow.Invoke();
}

// The caller sets the flags. The target, the place and the digits are filled in here, on a copy.
void StatsController::ShowDamageText(DamageTextEffectParameters text, int shown) {
    if (!_onDamageText) return;
    text.instanceId = Id();
    text.worldPosition = GetHealthBarPosition();
    text.damage = FormatManager::Instance()->FormatNumber(shown);
    EffectsManager::Instance()->PlayEffect(_onDamageText, text, EEffectType::damageText);
}

// The first child of the life bar if there is one, otherwise half a unit above the object's
// position.
Vec3 StatsController::GetHealthBarPosition() const {
    if (_data && _data->GetLifebarCanvas() && _data->GetLifebarCanvas()->Owner().ChildCount() > 0) {
        return _data->GetLifebarCanvas()->Owner().Child(0)->Position();
    }
    return ToVec3(Owner().Position2D() + ToChest);
}

void StatsController::PlayDodgeEffect() { TextEffectController::ShowDodge(_onDodgeEffect, Owner(), {0, 0, 0}); }

void StatsController::PlayShieldSFX() { StringSoundExtension::Play(Sound::Instance()->ShieldHit); }
