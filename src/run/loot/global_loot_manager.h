#pragma once

#include "run/loot/loot_base.h"

class SceneObject;

// Keeps what the player has picked up until the end of the run grants it to the save.
class GlobalLootManager {
public:
    // Loads the drop template ahead of the first kill.
    static void Initialize();

    // In pickup order.
    static const LootList& CurrentCollectedLoot();
    static void GetItem(std::shared_ptr<LootBase> loot);
    static void ClearLoot();
    // Grants the collected loot, forgets it and saves the game.
    static void OperateCurrentLoot();

    static Ref<SceneObject> GetDropObjectModel();
    static void SetDropObjectModel(Ref<SceneObject> model);
};
