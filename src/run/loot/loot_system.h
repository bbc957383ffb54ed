#pragma once

#include "engine/scene/component.h"
#include "run/loot/loot_base.h"

class LootDropBehaviour;
class PowerUpData;
class StageData;

// Rolls a stage's loot over its enemies and chests, and turns what they hold into drops on the floor. It shares its
// object with the GameManager.
class LootSystem : public Component {
public:
    static void Describe(TypeInfo<LootSystem>& type);
    static Ref<LootSystem> Instance();

    // Once for each level, before its first section begins.
    void CalculateDrops(Ref<StageData> stage, const std::vector<Ref<LootDropBehaviour>>& enemies,
                        const std::vector<Ref<LootDropBehaviour>>& chests);

    // What the holder has now, then ammunition and a medkit by the player's need.
    void Drop(Ref<LootDropBehaviour> holder);
    // The health that the vampirism power-up draws from the holder.
    void Drop(Ref<LootDropBehaviour> holder, Ref<PowerUpData> powerUp);
    // Two boxes of ammunition for each of the player's weapons.
    void DropResources(Vec3 position);

    // Drops pop out one after another, until the end of the run clears this.
    bool WaitBetweenDrops = true;

private:
    // Where drops appear: at an object while it exists, and then where it was last seen.
    struct Source {
        Ref<SceneObject> object;
        Vec3 position;
    };

    void OnCreate() override;
    Routine Scatter(Source source, LootList loot, bool thenSupplies);
    void Spawn(Vec3 position, std::shared_ptr<LootBase> item);
    bool ClaimQuorinDrop();

    Ref<SceneObject> _dropObjectPrefab;
    bool _spawnedQuorin = false;
};
