/*
 * Turns loot lists into drops on the floor. CalculateDrops deals the stage's table out to enemies
 * and chests ahead of time. Later, Drop and DropResources build a list and start Scatter, which
 * spawns the items one after another and, for a holder's own loot, starts itself once more for
 * supplies. It must sit on the same object as the GameManager, which ClaimQuorinDrop calls.
 */
#include "run/loot/loot_system.h"

#include "enemies/power_ups/power_up_data.h"
#include "engine/core/random.h"
#include "engine/reflection/describe.h"
#include "progress/stages/stage_data.h"
#include "run/level/game_manager.h"
#include "run/loot/drops/drop_behaviour.h"
#include "run/loot/global_loot_manager.h"
#include "run/loot/level_loot_manager.h"
#include "run/loot/loot_group.h"
#include "run/loot/loot_items.h"
#include "run/loot/static_loot_element.h"
#include "run/scene_instance.h"

namespace {

// A holder with 120 of a currency drops 50, 50 and 20.
constexpr int MostCurrencyInOneDrop = 50;
constexpr int ResourceBoxesPerWeapon = 2;

}  // namespace

REGISTER_TYPE(LootSystem) {}

Ref<LootSystem> LootSystem::Instance() { return SceneInstance<LootSystem>(); }

void LootSystem::OnCreate() { _dropObjectPrefab = GlobalLootManager::GetDropObjectModel(); }

void LootSystem::CalculateDrops(Ref<StageData> stage, const std::vector<Ref<LootDropBehaviour>>& enemies,
                                const std::vector<Ref<LootDropBehaviour>>& chests) {
    const StaticLootElement& table = *stage->StaticLoot();
    std::vector<WeaponDrop> weapons = table.Weapons();
    // AddWeaponToDrop would refuse these blueprints, yet LootGroup would still count them as
    // given, so they would use up the actors' shares.
    std::erase_if(weapons, [](const WeaponDrop& row) { return !LootDropBehaviour::LacksBlueprints(row.Weapon()); });
    std::vector<Ref<LootDropBehaviour>> actors = enemies;
    actors.insert(actors.end(), chests.begin(), chests.end());
    LootGroup(LootDropBehaviour::RollCurrencies(table), 1, table.Ingredients(), weapons, std::move(actors));
}

void LootSystem::Drop(Ref<LootDropBehaviour> holder) {
    // All is copied now: a boss refills its holder while the last load is still popping out.
    LootList loot;
    for (size_t slot = 0; slot < LootDropBehaviour::SlotCurrencies.size(); ++slot) {
        for (int left = holder->Currencies()[slot]; left > 0; left -= MostCurrencyInOneDrop) {
            loot.push_back(std::make_shared<LootCurrency>(LootDropBehaviour::SlotCurrencies[slot],
                                                          std::min(left, MostCurrencyInOneDrop)));
        }
    }
    loot.insert(loot.end(), holder->LootsToDrop().begin(), holder->LootsToDrop().end());
    StartRoutine(Scatter({holder->Owner(), holder->Owner().Position()}, std::move(loot), true));
}

void LootSystem::Drop(Ref<LootDropBehaviour> holder, Ref<PowerUpData> powerUp) {
    if (!powerUp) return;
    // Without the max, a negative amount would turn into a huge list size. The entries share one
    // object.
    LootList loot(std::max(0, powerUp->VampirismDropAmount()), std::make_shared<LootVampirismHealth>(powerUp));
    StartRoutine(Scatter({holder->Owner(), holder->Owner().Position()}, std::move(loot), false));
}

void LootSystem::DropResources(Vec3 position) {
    LootList ammo = SceneInstance<LevelLootManager>()->GetAmmoForEachWeapon(ResourceBoxesPerWeapon);
    StartRoutine(Scatter({nullptr, position}, std::move(ammo), false));
}

// `loot` is taken by value because the list has to live in the coroutine across its waits.
Routine LootSystem::Scatter(Source source, LootList loot, bool thenSupplies) {
    for (const auto& item : loot) {
        if (item->GetType() == ELootType::Quorin && !ClaimQuorinDrop()) continue;
        // Follows a source that moves; with no object to ask, the last known position serves.
        if (source.object) source.position = source.object->Position();
        Spawn(source.position, item);
        if (WaitBetweenDrops) co_await Seconds(Random::Range(0.05f, 0.15f));
    }
    const auto supplies = SceneInstance<LevelLootManager>();
    // Supplies are rolled only now, from what the player lacks once the loot is out; the false
    // ends the chain after this second round.
    if (thenSupplies && supplies) StartRoutine(Scatter(source, supplies->GetAmmoAndMedkitToDrop(), false));
}

void LootSystem::Spawn(Vec3 position, std::shared_ptr<LootBase> item) {
    const auto drop = Instantiate(_dropObjectPrefab, position)->GetComponent<DropBehaviour>();
    drop->SetLootBase(std::move(item));
    drop->StartDrop();
}

// A run drops one Quorin at most.
bool LootSystem::ClaimQuorinDrop() {
    // The first call gets false back and goes on; later calls stop here.
    if (std::exchange(_spawnedQuorin, true)) return false;
    GetComponent<GameManager>()->SetQuorinUnlockAnimation();
    return true;
}
