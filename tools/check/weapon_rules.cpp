// What a weapon and its projectiles need in order to fire.

#include "check/progress/demands.h"
#include "check/rule.h"
#include "combat/projectiles/projectile_beam.h"
#include "combat/projectiles/projectile_default.h"
#include "combat/projectiles/projectile_homing.h"
#include "combat/projectiles/projectile_mortar.h"
#include "engine/assets/resources.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "progress/weapons/weapon_data.h"
#include "progress/weapons/weapon_sheet.h"

namespace {

// Extra volleys come ever later: the fourth after 2.4 s, and the fifth after 12.
constexpr float MostMultishot = 3;

// Modes without a case of their own, such as Charge, need a ProjectileDefault. A new mode with its
// own kind of projectile needs a case here, or its weapons will be held to the default one.
bool Suits(const SceneObject& projectile, EWeaponFireMode mode) {
    switch (mode) {
        case EWeaponFireMode::Beam: return static_cast<bool>(projectile.GetComponent<ProjectileBeam>());
        case EWeaponFireMode::Mortar: return static_cast<bool>(projectile.GetComponent<ProjectileMortar>());
        case EWeaponFireMode::Homing: return static_cast<bool>(projectile.GetComponent<ProjectileHoming>());
        default: return static_cast<bool>(projectile.GetComponent<ProjectileDefault>());
    }
}

// Holds for weapons of both sides. Each Demand logs its own error and the check goes on, so one
// run lists all that is wrong with a sheet; only a failed projectile ends it early.
void CheckFiring(const WeaponSheet& weapon, const WeaponData& data) {
    Demand(weapon.FireRate() > 0, weapon, "_fireRate", "must be above 0");
    Demand(weapon.ShotAmount() >= 1, weapon, "_shotAmount", "must be at least 1");
    Demand(weapon.ShootingRange() > 0, weapon, "_shootingRange", "must be above 0");
    // A burst size of 0 or 1 needs no rate. A size of 3 with a rate of 0 is an error.
    Demand(weapon.BurstSize() <= 1 || weapon.BurstFireRate() > 0, weapon, "_burstFireRate",
           "a burst needs one above 0");
    Demand(weapon.MultiShot() <= MostMultishot, weapon, "_multiShot", "is too high for its last volleys to be of use");
    Demand(static_cast<bool>(data.GetWeaponGraphicsData()), weapon, "_weaponData._weaponGraphicsData", "is missing");

    const bool enemy = weapon.EnemyWeapon();
    const auto projectile = enemy ? data.EnemyProjectile() : data.PlayerProjectile();
    // Chosen by the same flag as the projectile above, so that the error names the field that was
    // really read.
    const auto field = enemy ? "_weaponData._enemyProjectile" : "_weaponData._playerProjectile";
    // The projectile is tested for null before Suits takes it by reference.
    if (!Demand(projectile && Suits(*projectile, weapon.FireMode()), weapon, field,
                "needs one of its fire mode's kind"))
        return;
    // Dereferenced without a test, which relies on the return above: each kind that Suits accepts
    // must also be found as a ProjectileBase. The tag is that of the target, so an enemy's weapon
    // is asked about "Player".
    Demand(projectile->GetComponent<ProjectileBase>()->CanHurt(enemy ? "Player" : "Enemy"), weapon, field,
           "is made for the other side");
}

// Comes on top of CheckFiring and covers what is asked of the player's weapons alone; an enemy's
// sheet may leave all of this unset.
void CheckPlayerWeapon(const WeaponSheet& weapon, const WeaponData& data) {
    Demand(weapon.Damage() > 0, weapon, "_baseDamage", "must be above 0");
    Demand(weapon.BaseTotalAmmo() >= 1, weapon, "_baseTotalAmmo", "must be at least 1, even for a sidearm");
    Demand(!weapon.ShotSound.empty(), weapon, "ShotSound", "is missing");
    Demand(static_cast<bool>(data.Icon()), weapon, "_weaponData._icon", "is missing");
    Demand(static_cast<bool>(data.NoAmmoEffect()), weapon, "_weaponData._noAmmoEffect", "is missing");
    // Reads as a condition: only a weapon in Charge mode must have the effect, and any other
    // passes without one.
    Demand(weapon.FireMode() != EWeaponFireMode::Charge || weapon.ChargeEffect(), weapon, "_chargeEffect",
           "is missing");
    for (const EWeaponTrait trait : weapon.UpgradableStats()) {
        const bool unreadByBeams = trait == EWeaponTrait::Multishot || trait == EWeaponTrait::FireRate;
        // Accuracy and BurstFireRate are refused on every weapon, Multishot and FireRate only on
        // beams. So FireRate passes on a Mortar weapon and fails on a Beam one.
        const bool unread = trait == EWeaponTrait::Accuracy || trait == EWeaponTrait::BurstFireRate ||
                            (unreadByBeams && weapon.FireMode() == EWeaponFireMode::Beam);
        Demand(!unread, weapon, "_upgradableStats", fmt::format("upgrading {} would do nothing", EnumName(trait)));
    }
}

const CheckRule firing("weapons can fire", [](const Content&) {
    const auto& listed = WeaponSheetCollection::Collection()->Weapons();
    for (const auto& weapon : Resources::LoadAll<WeaponSheet>()) {
        // Any other sheet is only there to be extended.
        const bool isPlayers = !weapon->EnemyWeapon() && std::ranges::count(listed, weapon) > 0;
        // An enemy's sheet is checked whether or not it is listed, and a player's only when it is
        // in the collection. Adding a sheet to the collection is thus what puts it under these
        // rules.
        if (!isPlayers && !weapon->EnemyWeapon()) continue;
        // Both checks below take the data by reference, so a sheet without it is reported once and
        // left.
        if (!Demand(static_cast<bool>(weapon->GetWeaponData()), *weapon, "_weaponData", "is missing")) continue;
        CheckFiring(*weapon, *weapon->GetWeaponData());
        if (isPlayers) CheckPlayerWeapon(*weapon, *weapon->GetWeaponData());
    }
});

const CheckRule projectiles("projectiles", [](const Content& content) {
    content.ForEach<ProjectileDefault>([](const std::string& file, const ProjectileDefault& bullet) {
        // The sprite may sit on a child, even an inactive one.
        if (!bullet.GetComponentInChildren<SpriteRenderer>(Search::IncludeInactive)) {
            Log::Error("{}: a bullet needs a SpriteRenderer", file);
        }
        // Its flight moves it; a body would be walked by the physics for nothing.
        if (bullet.GetComponent<Rigidbody>()) Log::Error("{}: a bullet flies without a Rigidbody", file);
        // Bullets that cannot hurt the player are let through without a collider.
        if (bullet.CanHurt("Player") && !bullet.GetComponent<Collider>()) {
            Log::Error("{}: an enemy's bullet needs a collider, by which evasions find it", file);
        }
    });
    content.ForEach<ProjectileMortar>([](const std::string& file, const ProjectileMortar& shell) {
        // Asks for a circle in particular, whereas a missile below may have a collider of any
        // shape.
        if (!shell.GetComponent<CircleCollider>()) Log::Error("{}: a shell needs a CircleCollider", file);
    });
    content.ForEach<ProjectileHoming>([](const std::string& file, const ProjectileHoming& missile) {
        if (!missile.GetComponent<Collider>()) Log::Error("{}: a missile needs a collider", file);
    });
});

}  // namespace
