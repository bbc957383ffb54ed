#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "events/conditional_events_collection.h"
#include "progress/economy/ingredient_value.h"

// Owns the message router of the gameplay scene, and winds up a won run: it opens the chests that are left, gathers
// the loot, counts the quests and announces OnGameEnd.
class GameManager : public Component {
public:
    static void Describe(TypeInfo<GameManager>& type);

    // Celebrates the run's first Quorin. The end of the run waits for it.
    void SetQuorinUnlockAnimation();

    void OpenAllChests();
    void PickAllLoot();
    void ComputeCompleteMissionsDailyQuests();

    // These grant at once, not at the end of the run.
    void OnLootIngredient(const IngredientValue& ingredient);
    void OnGetBounty(int amount);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Routine VictorySequence();

    Ref<SceneObject> _quorinUnlockAnimationPrefab;

    std::vector<IngredientValue> _ingredientsLooted;
    int bountyCollected = 0;
    ConditionalEventsCollection _validator;
    Ref<SceneObject> _quorinUnlockAnimation;
};
