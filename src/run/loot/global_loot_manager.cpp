/*
 * Keeps the picked-up loot and the drop template in one static RunLoot that the methods here
 * share. GetItem adds to the list during a run, and OperateCurrentLoot empties it into the save,
 * while ClearLoot discards it without granting anything.
 */
#include "run/loot/global_loot_manager.h"

#include "engine/assets/resources.h"
#include "engine/core/statics.h"
#include "engine/scene/scene_object.h"
#include "progress/hub/global_stats_manager.h"

namespace {

struct RunLoot {
    Ref<SceneObject> dropObjectModel;
    LootList collected;
};

}  // namespace

void GlobalLootManager::Initialize() { GetDropObjectModel(); }

const LootList& GlobalLootManager::CurrentCollectedLoot() { return Static<RunLoot>().collected; }

void GlobalLootManager::GetItem(std::shared_ptr<LootBase> loot) { Static<RunLoot>().collected.push_back(std::move(loot)); }

void GlobalLootManager::ClearLoot() { Static<RunLoot>().collected.clear(); }

void GlobalLootManager::OperateCurrentLoot() {
    // Taken out first, so that not even a grant that throws can lead to any being made twice.
    for (const auto& item : std::exchange(Static<RunLoot>().collected, {})) {
        // GetItem does not filter, so an empty pointer can be in the list.
        if (item) item->AddToInventory();
    }
    GlobalStatsManager::SaveGame();
}

Ref<SceneObject> GlobalLootManager::GetDropObjectModel() {
    Ref<SceneObject>& model = Static<RunLoot>().dropObjectModel;
    // Loads on first use; a template set beforehand stays in place.
    if (!model) model = Resources::LoadTemplate("BaseDrop");
    return model;
}

void GlobalLootManager::SetDropObjectModel(Ref<SceneObject> model) { Static<RunLoot>().dropObjectModel = model; }
