#pragma once

#include "combat/characters/character_movement_controller.h"
#include "combat/characters/target_manager.h"
#include "combat/projectiles/projectiles_manager.h"
#include "combat/weapons/player_runtime_stats.h"
#include "combat/weapons/weapons_controller.h"
#include "engine/core/message_router.h"
#include "engine/physics/collider.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/messages.h"
#include "support/arena_test.h"

// The firing range, with the luck taken out of the player's weapons so that damage can be counted exactly.
class WeaponTest : public ArenaTest {
protected:
    // By slot; "" leaves one empty. The first is put in hand.
    void Equip(const std::vector<std::string>& names) {
        auto& loadout = GlobalStatsManager::PlayerStats().EquipedWeapons;
        loadout.assign(ZephonConstants::loadoutSize, {});
        for (size_t slot = 0; slot < names.size(); ++slot) {
            if (names[slot].empty()) continue;
            const auto sheet = loadout.at(slot) = Resources::Load<WeaponSheet>("Weapons/" + names[slot]);
            sheet->SetAccuracy(1);
            GlobalStatsManager::GetWeapon(sheet)->SetStat(EWeaponTrait::CriticalChance, -1);
            GlobalStatsManager::GetWeapon(sheet)->SetStat(EWeaponTrait::PrecisionDamage, 0);
        }
        Weapons().ReviveAndChangeCharacter(player->GetCharacterSheet());
        Step();
    }

    // Waits until the player has turned to it.
    Ref<CharacterDataController> AddTarget(Vec2 position) {
        const auto target = Spawn(position);
        Run(0.2f);
        return target;
    }

    // A tall enemy without a mind, which aims at the player and leaves the trigger to the test.
    Ref<WeaponsController> AddGunner(Vec2 position, const std::string& weapon, const std::string& body = "characters/character") {
        const std::string path = "Gunners/" + weapon;
        WriteAsset("data/" + path + ".json", R"({ "extends": "Characters/Target", "_template": "@)" + body + R"(",
            "_criticalChanceBonus": -1, "_autoAimRadius": 10, "_weaponHeight": 2, "_equipedWeapons": [")" +
                                                 weapon + R"("] })");
        const auto gunner = Spawn(position, path);
        gunner->Weapons()->OnLoadCharacter(gunner->GetCharacterSheet());
        gunner->Weapons()->CurrentWeaponSheet()->SetAccuracy(1);
        Run(0.2f);
        return gunner->Weapons();
    }

    void AddWall(Vec2 position, Vec2 size) {
        const auto wall = Build(R"({ "layer": "ProjectileBlockers", "components": { "BoxCollider": {} } })");
        wall->SetPosition(position);
        wall->GetComponent<BoxCollider>()->SetSize(size);
    }

    void FireFor(float seconds) {
        Weapons().PressShot();
        Run(seconds);
        Weapons().ReleaseShot();
    }

    WeaponsController& Weapons() { return *player->Weapons(); }
    RuntimeWeapon& Weapon() { return *Weapons().CurrentWeapon(); }

    // Of the weapon in hand.
    static int Rounds() {
        const PlayerRuntimeStats& run = GlobalStatsManager::PlayerStats();
        return run.CurrentAmmo.at(run.EquipedWeaponIndex);
    }
    static std::vector<Ref<ProjectileBase>> Flying() {
        return ProjectilesManager::Instance()->Owner().GetComponentsInChildren<ProjectileBase>();
    }
};
