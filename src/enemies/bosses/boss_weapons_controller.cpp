/*
 * Runs a boss that attacks by cooldown: a default and a special attack each have a ready flag,
 * which a timer raises and a use lowers. BossAttackDriver asks for both flags on each update while
 * the boss lives and uses what is ready. The default attack goes from a short warning to a burst,
 * with the next cooldown running beside it; the special fires at once. Both change _weaponIndex,
 * the default by a random draw and the special by stepping it on.
 */
#include "enemies/bosses/boss_weapons_controller.h"

#include "combat/damage/damage_info.h"
#include "combat/effects/effects_manager.h"
#include "combat/damage/stats_controller.h"
#include "combat/effects/effect_data.h"
#include "combat/projectiles/projectile_base.h"
#include "combat/projectiles/projectiles_manager.h"
#include "enemies/bosses/boss_target.h"
#include "engine/core/random.h"
#include "engine/reflection/describe.h"
#include "progress/characters/character_sheet.h"
#include "progress/helpers/zephon_constants.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_data.h"
#include "progress/weapons/weapon_sheet.h"

namespace {

constexpr float TellTime = 0.5f;
constexpr float AimHeight = 0.5f;  // Above the player's feet.
constexpr int SmallestPool = 10;

}  // namespace

REGISTER_TYPE(BossWeaponsController) {
    BASE(WeaponsController);
    FIELD(_aimingDirection);
    FIELD(_customShotOrigins);
    FIELD(_playerTransform);
    FIELD(_chargeFX);
    FIELD(_cooldown);
    FIELD(_specialProjectile);
    METHOD(UseBossAttackDefault);
    METHOD(UseBossAttackSpecial);
}

REGISTER_TYPE(BossAttackDriver) {
    FIELD(_weapons);
    FIELD(_stats);
}

void BossWeaponsController::OnLoadCharacter(Ref<CharacterSheet> sheet) {
    _isEnemy = true;
    AddEnemyWeapons(*sheet);
    const Ref<ProjectilesManager> pools = ProjectilesManager::Instance();
    const float burstSize = CurrentWeapon()->GetStatValue(EWeaponTrait::BurstSize);
    for (const auto& weapon : _equipedWeapons) {
        const int burstShots = ToInt(burstSize * weapon->GetStatValue(EWeaponTrait::ShotAmount));
        // Room for three full bursts: 3 rounds of 4 shots make 12, so 36 are pooled, while a burst
        // of 5 is raised to 10 and gets 30.
        pools->InitializePool(weapon->Sheet()->GetWeaponData()->EnemyProjectile(),
                              3 * std::max(burstShots, SmallestPool));
    }
    pools->InitializePool(_specialProjectile, SmallestPool);
    // Both attacks begin on cooldown, so the boss does not strike in the moment it is loaded.
    _specialRefill = StartRoutine(CooldownSpecialAttack());
    _defaultRefill = StartRoutine(CooldownDefaultAttack());
    _loadedCharacter = true;
}

// A boss that is loaded and then put away until its room opens loses its routines with the deactivation; without
// this it would never be ready to attack once it is back.
void BossWeaponsController::OnEnable() {
    // Before loading, no weapon has been equipped whose fire rate the cooldown could use.
    if (!_loadedCharacter) return;
    if (!_specialAttackReady && !_specialRefill.IsRunning()) _specialRefill = StartRoutine(CooldownSpecialAttack());
    // _defaultRefill holds the warning as well as the cooldown. An attack put away during its
    // warning is therefore not resumed; only its cooldown starts.
    if (!_defaultAttackReady && !_defaultRefill.IsRunning()) _defaultRefill = StartRoutine(CooldownDefaultAttack());
}

void BossWeaponsController::UseBossAttackDefault() {
    // Draws 0 or 1, so the boss needs two weapons; at throws if the second is missing.
    _weaponIndex = Random::Range(0, 2);
    EffectsManager::PlayOn(_chargeFX, Hand());
    // Lowered before the warning starts, or the driver would begin another attack on its next
    // update.
    _defaultAttackReady = false;
    _defaultRefill = StartRoutine(BurstAfterTell(_equipedWeapons.at(_weaponIndex)->Sheet()));
}

void BossWeaponsController::UseBossAttackSpecial() {
    ShotProjectileSpecial(_aimingDirection);
    // The flag is lowered by the cooldown routine itself, as its first step.
    _specialRefill = StartRoutine(CooldownSpecialAttack());
}

Routine BossWeaponsController::BurstAfterTell(Ref<WeaponSheet> sheet) {
    co_await Seconds(TellTime);
    // A routine of its own, so the cooldown below counts from the start of the burst and not from
    // its end.
    StartRoutine(BurstFireRoutine(sheet));
    _defaultRefill = StartRoutine(CooldownDefaultAttack());
}

Routine BossWeaponsController::BurstFireRoutine(Ref<WeaponSheet> sheet) {
    for (int i = 0; i < sheet->BurstSize(); ++i) {
        ShotProjectileDefault();
        co_await Seconds(60 / sheet->BurstFireRate());
    }
}

Routine BossWeaponsController::CooldownDefaultAttack() {
    // The rate is per minute: 30 gives a wait of 2 seconds.
    co_await Seconds(60 / CurrentWeaponSheet()->FireRate());
    _defaultAttackReady = true;
}

Routine BossWeaponsController::CooldownSpecialAttack() {
    _specialAttackReady = false;
    co_await Seconds(_cooldown);
    _specialAttackReady = true;
}

// The hand's weapon gives the accuracy, the projectile and the effect; the first weapon gives the fan and the damage.
void BossWeaponsController::ShotProjectileDefault() {
    const Ref<WeaponSheet> sheet = _equipedWeapons.at(_weaponIndex)->Sheet();
    if (!_playerTransform) _playerTransform = FindBossTarget();
    const Vec2 aim = _playerTransform->Position2D() + Vec2(0, AimHeight) - Hand()->Position2D();
    // Drawn once per volley, so the whole fan shifts together. An accuracy of 1 gives no scatter,
    // 0.5 up to a quarter of AimJitterWidth to either side.
    const float scatter = (Random::Value() - 0.5f) * (1 - sheet->Accuracy()) * ZephonConstants::AimJitterWidth;
    const float count = CurrentWeapon()->GetStatValue(EWeaponTrait::ShotAmount);
    const float spacing = CurrentWeaponSheet()->SpreadMultiplier() * ZephonConstants::PelletSpacing;
    for (int i = 0; i < count; ++i) {
        // Centres the fan on the aim: 3 shots lie at -1, 0 and 1 spacings, 4 shots at -1.5, -0.5,
        // 0.5 and 1.5.
        Launch(sheet->GetWeaponData()->EnemyProjectile(), Rotated(aim, scatter + spacing * (i - (count - 1) / 2)));
    }
    AnnounceShot(sheet);
}

void BossWeaponsController::ShotProjectileSpecial(Vec2 direction) {
    // Steps through the shot origins in turn and wraps round: with two of them 0, 1, 0.
    _weaponIndex = _weaponIndex + 1 < std::ssize(_customShotOrigins) ? _weaponIndex + 1 : 0;
    Launch(_specialProjectile, direction);
    AnnounceShot(CurrentWeaponSheet());
}

void BossWeaponsController::Launch(Ref<SceneObject> projectile, Vec2 direction) {
    const auto damage = std::make_shared<DamageInfo>(*CurrentWeapon(), false, false, false, 0, 0, 0, 0, 1);
    ProjectilesManager::Instance()->Spawn(projectile)->StartBehaviour(damage, Hand()->Position2D(), direction,
                                                                      &_projectileModifiers, false);
}

// Called once per volley, not once per projectile, so a fan gives a single event and effect.
void BossWeaponsController::AnnounceShot(Ref<WeaponSheet> sheet) {
    _onShot.Invoke(sheet);
    EffectsManager::PlayOn(sheet->GetWeaponData()->ShotEffect(), Hand());
}

// Both attacks may start in the same update, the default one first.
void BossAttackDriver::Update() {
    if (!_stats->Alive()) return;
    if (_weapons->DefaultAttackReady()) _weapons->UseBossAttackDefault();
    if (_weapons->SpecialAttackReady()) _weapons->UseBossAttackSpecial();
}
