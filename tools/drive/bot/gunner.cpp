/*
 * Decides on each look whether the trigger is down and whether to change weapons. Act remembers
 * when it last pressed and swapped, and passes the outcome on to Hands. It has to be called with
 * isFighting false after a fight as well, or the trigger would stay down.
 */
#include "drive/bot/gunner.h"

#include "combat/characters/character_data_controller.h"
#include "combat/characters/target_manager.h"
#include "combat/weapons/player_runtime_stats.h"
#include "combat/weapons/weapons_controller.h"
#include "drive/bot/hands.h"
#include "engine/core/time.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/weapons/weapon_sheet.h"

namespace {

bool HasShot(const CharacterDataController& player) {
    const TargetManager& aim = *player.Weapons()->GetTargetManager();
    const bool lobs = player.Weapons()->CurrentWeaponSheet()->FireMode() == EWeaponFireMode::Mortar;
    // A mortar needs a target, but no clear sight of it.
    if (!aim.ClosestTarget() || !(aim.IsTargetOnSight() || lobs)) return false;
    const float distance = Distance(player.Owner().Position2D(), aim.ClosestTarget()->Position2D());
    return distance < player.Weapons()->CurrentWeaponRange() + 0.5f;
}

}  // namespace

void Gunner::Act(Hands& hands, const CharacterDataController& player, bool isFighting, bool seesEnemy) {
    constexpr float SwapInterval = 0.3f;
    // An evasion or a swap may make the game forget the press, so a held trigger is pressed anew now and then.
    constexpr float LongestPress = 2;
    const WeaponSheet& weapon = *player.Weapons()->CurrentWeaponSheet();
    const bool charges = weapon.FireMode() == EWeaponFireMode::Charge;
    // A charging weapon is let go just after its full charge. The trigger comes up for one look,
    // which clears _isFiring, and may go down again on the next.
    const bool isPressOver = _isFiring && Time::Now() - _pressedAt > (charges ? weapon.MaxChargeTime() + 0.05f : LongestPress);
    const bool swaps = isFighting && Time::Now() - _swappedAt > SwapInterval && ShouldSwap(player);

    const bool wantsToFire = _firesWheneverItSees ? seesEnemy : HasShot(player);
    // A swap lets go of the trigger, and Hold passes that on before the tap.
    const bool fires = isFighting && !swaps && !isPressOver && wantsToFire;
    if (fires && !_isFiring) _pressedAt = Time::Now();
    _isFiring = fires;
    hands.Hold(Hands::Button::Fire, fires);
    if (swaps) {
        _swappedAt = Time::Now();
        hands.Tap(Hands::Button::Swap);
    }
}

// The sidearm never runs dry, and is for when nothing better has a few rounds.
bool Gunner::ShouldSwap(const CharacterDataController& player) const {
    // A swap does not name a weapon, so Act asks again after SwapInterval and swaps on until the
    // one in hand will do.
    constexpr float WorthDrawing = 0.1f;
    if (!player.Weapons()->HasAmmo()) return true;
    const auto isSidearm = [](const WeaponSheet& weapon) { return weapon.WeaponType() == EWeaponType::sidearm; };
    if (!isSidearm(*player.Weapons()->CurrentWeaponSheet())) return false;

    const PlayerRuntimeStats& run = GlobalStatsManager::PlayerStats();
    for (size_t slot = 0; slot < run.EquipedWeapons.size(); ++slot) {
        const Ref<WeaponSheet> weapon = run.EquipedWeapons[slot];
        // With room for 30 rounds, more than 3 must be there. A weapon in hand is kept for as long
        // as it has ammunition, so this margin keeps the bot from drawing one for a shot or two.
        if (weapon && !isSidearm(*weapon) && run.CurrentAmmo.at(slot) > WorthDrawing * run.MaxAmmo().at(slot)) return true;
    }
    return false;
}
