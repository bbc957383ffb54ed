/*
 * Puts the firing range's player into a chosen state, as another character, revived, dead or with
 * a power-up, and supplies shots for both sides. The helpers work on the player that the arena's
 * SetUp finds, so they can be used only after it has run.
 */
#pragma once

#include "combat/characters/character_animation_controller.h"
#include "combat/damage/damage_info.h"
#include "combat/projectiles/projectiles_manager.h"
#include "combat/weapons/player_runtime_stats.h"
#include "enemies/evasions/evasion_controller.h"
#include "enemies/power_ups/power_up_controller.h"
#include "enemies/power_ups/power_up_data.h"
#include "support/arena_test.h"

// The firing range, with what the tests of evasions and of power-ups both need.
class PowersTest : public ArenaTest {
protected:
    static Ref<CharacterSheet> SheetOf(ECharacter character) {
        // The enum's value is the index, so the list must keep the enum's order; at() throws if it
        // is too short.
        return GlobalStatsManager::AllCharacters().at(static_cast<int>(character));
    }
    void PlayAs(ECharacter character) {
        player->LoadCharacter(SheetOf(character));
        // Loading a character is followed by setting its animator, so that both come from the same
        // sheet.
        player->Animation()->SetAnimator(SheetOf(character));
    }
    void ReviveAs(ECharacter character) {
        // The hub is told who revives, and that it has happened, before the player changes sheet;
        // Revive comes last, on the new character.
        GlobalStatsManager::UpdateReviveCharacter(static_cast<int>(character));
        GlobalStatsManager::SetHasRevived(true);
        player->ChangeSheet(SheetOf(character));
        player->Animation()->SetAnimator(SheetOf(character));
        player->Revive();
    }
    // Whatever protects the player.
    void KillPlayer() {
        GlobalStatsManager::PlayerStats().Health = 0;
        player->Stats()->DeathRoutine();
    }

    EvasionController& Evasion() const { return *player->GetComponent<EvasionController>(); }
    void Evade() const { Evasion().PerformEvasion(); }

    // Named as under data/PowerUps.
    static Ref<PowerUpData> PowerUp(const std::string& name) { return Resources::Load<PowerUpData>("PowerUps/" + name); }
    void Take(const std::string& name) const { player->GetPowerUpController()->ActivatePowerUp(PowerUp(name)); }

    // A bullet of 10 damage, at the height of a chest.
    static Ref<ProjectileBase> EnemyShot(Vec2 from, Vec2 direction) {
        const auto shot = ProjectilesManager::Instance()->Spawn(Resources::LoadTemplate("projectiles/enemy/bullet"));
        const auto damage = std::make_shared<DamageInfo>(10, 0, false, false, 1, 0, 0, false, EElement::none, 0, 20);
        // Give the position on the ground: a shot from (3, 0) starts at (3, 0.35).
        shot->StartBehaviour(damage, from + Vec2(0, 0.35f), direction, nullptr, false);
        return shot;
    }
    static std::vector<Ref<ProjectileBase>> PlayerShots() {
        auto shots = FindComponents<ProjectileBase>();
        // Drops enemy shots and those no longer flying, so the size of the result is the number of
        // the player's shots in the air.
        std::erase_if(shots, [](const Ref<ProjectileBase>& shot) { return !shot->IsFlying() || !shot->IsPlayer(); });
        return shots;
    }
};
