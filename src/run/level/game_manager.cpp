/*
 * Sets up the scene's message router and initializers, then waits for AllEnemiesDefeated to run
 * the closing routine. That routine opens the chests, sweeps up their loot and counts the quests
 * before it raises OnGameEnd, and each step relies on the one before. Pickups made during the run
 * reach the daily bounty through a static event, whose handler works only until this object is
 * destroyed.
 */
#include "run/level/game_manager.h"

#include "engine/core/message_router.h"
#include "engine/reflection/describe.h"
#include "engine/scene/scenes.h"
#include "meta/quests/daily_quest_stats.h"
#include "meta/quests/main_quest_stats.h"
#include "meta/quests/main_quests_manager.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "progress/stages/stage_data.h"
#include "run/interaction/interaction_behaviour.h"
#include "run/level/chest_controller.h"
#include "run/level/level_initializer.h"
#include "progress/helpers/saturating.h"
#include "run/loot/drops/drop_attractor.h"
#include "run/loot/drops/drop_behaviour.h"
#include "run/loot/loot_system.h"
#include "run/static_event_router.h"

namespace {

void Add(IntState& counter, int amount) { counter.SetValue(SaturatingAdd(counter.Value(), amount)); }

void CountBounty(const MessageTypes::CollectLootCurrency& pickup) {
    if (pickup.currencyType != ECurrencyType::SoftCurrency || !DailyQuestStats::IsUnlocked()) return;
    Add(GlobalStatsManager::GetPlayerSave().GetDailyQuestStats().BountyCollected(), pickup.amount);
}

}  // namespace

REGISTER_TYPE(GameManager) {
    FIELD(_quorinUnlockAnimationPrefab);
    PRIORITY(-1000);  // Others add their handlers as they are created.
}

void GameManager::OnCreate() {
    ServiceRegistry::RegisterSingleton<MessageRouter>();
    AddHandler(Bind(this, [this](MessageTypes::AllEnemiesDefeated) { StartRoutine(VictorySequence()); }));
}

void GameManager::OnStart() {
    for (const auto& initializer : FindComponents<LevelInitializer>()) initializer->Initialize();
    // The event is reached through a static function, not through this scene's router. The
    // validator wraps the handler, and OnDestroy voids it so that a pickup after this scene no
    // longer counts.
    StaticEventRouter::OnCollectLootCurrency().Register(Validated(_validator, Bind(&CountBounty)));
}

void GameManager::OnDestroy() {
    _validator.Void();
    ServiceRegistry::Reset();
}

Routine GameManager::VictorySequence() {
    co_await Seconds(0.5f);
    // Has to be off before the chests open, so that their loot is out in time for the sweeps.
    LootSystem::Instance()->WaitBetweenDrops = false;
    OpenAllChests();
    co_await Seconds(0.1f);
    PickAllLoot();
    co_await Seconds(0.4f);
    // A chest that was already spilling may have been in one of its pauses during the first sweep.
    PickAllLoot();
    // By now one second has passed (0.5 + 0.1 + 0.4). The counters must be final before OnGameEnd,
    // which leads to an end screen that saves as it is created.
    ComputeCompleteMissionsDailyQuests();
    if (const auto quests = MainQuestsManager::Instance()) quests->UnlockMainQuests();
    // The reveal of the Quorin that was just picked up plays out first.
    for (float waited = 0; _quorinUnlockAnimation && _quorinUnlockAnimation->IsActive() && waited < 6; waited += 0.1f) {
        co_await Seconds(0.1f);
    }
    RaiseMessage(MessageTypes::OnGameEnd{});
}

void GameManager::SetQuorinUnlockAnimation() {
    // Without a prefab the reference stays empty, and the victory routine does not wait for it.
    if (_quorinUnlockAnimationPrefab) _quorinUnlockAnimation = Instantiate(_quorinUnlockAnimationPrefab);
}

void GameManager::OpenAllChests() {
    for (const auto& target : FindComponents<InteractionBehaviour>()) {
        const Ref<SceneObject> parent = target->Owner().Parent();
        if (parent && parent->GetComponent<ChestController>()) target->TriggerInteraction();
    }
}

void GameManager::PickAllLoot() {
    // The magnet is the player's, who may have fallen on the portal.
    const auto attractor = FindComponent<DropAttractor>(Search::IncludeInactive);
    for (const auto& drop : FindComponents<DropBehaviour>()) attractor->GetItem(drop);
}

void GameManager::ComputeCompleteMissionsDailyQuests() {
    if (!DailyQuestStats::IsUnlocked()) return;
    const PlayerSave& save = GlobalStatsManager::GetPlayerSave();
    DailyQuestStats& daily = save.GetDailyQuestStats();
    MainQuestStats& lifetime = save.GetMainQuestStats();

    // Set to 1, not added to: a second clean run changes nothing. The damage flag is cleared as
    // each level begins.
    if (!daily.TookDamage()) daily.CompletedMissionWithoutTakingDamage().SetValue(1);
    switch (GlobalStatsManager::SelectedStage()->GameMode()) {
        case EGameMode::story:
        case EGameMode::boss:
            Add(daily.CompletedStoryMissions(), 1);
            // Overwritten from the frontier, not increased, so a replay cannot inflate it: a next
            // locked level of 5 gives 4 however often the stage is won.
            lifetime.StageProgression()
                .at(save.Difficulty())
                .SetValue(GlobalStatsManager::GetNextLockedLevel(save.Difficulty()) - 1);
            break;
        case EGameMode::patrols:
            Add(daily.CompletedPatrols(), 1);
            Add(lifetime.CompletedPatrols(), 1);
            // A hard patrol raises both daily counters, the general one above and this one.
            if (save.PatrolsDifficulty() == static_cast<int>(EDifficulty::Hard)) Add(daily.CompletedHardPatrols(), 1);
            break;
        // Dungeons are recorded elsewhere: the floor reached as a portal is entered, the win just
        // before the end screen.
        case EGameMode::quorinDungeon: break;
    }
}

void GameManager::OnLootIngredient(const IngredientValue& ingredient) {
    _ingredientsLooted.push_back(ingredient);
    GlobalStatsManager::ReceiveIngredient(ingredient);
}

// Leaves the daily bounty counter alone; that follows the CollectLootCurrency event in
// CountBounty.
void GameManager::OnGetBounty(int amount) {
    bountyCollected = SaturatingAdd(bountyCollected, amount);
    GlobalStatsManager::ReceiveCurrency(ECurrencyType::SoftCurrency, amount);
}
