#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "events/event_register.h"
#include "progress/economy/economy_types.h"
#include "progress/helpers/wired_events.h"
#include "progress/stages/stage_types.h"
#include "progress/weapons/weapon_types.h"

class AreaData;
class CharacterSheet;
class FontEquivalency;
class GlobalCollections;
class IngredientSheet;
class IngredientValue;
class LongState;
class MainQuestData;
class MainQuestDataCollection;
class PatrolConfig;
class PatrolData;
struct PatrolInstanceData;
class PatrolInstanceList;
class PlayerRuntimeStats;
class PlayerSave;
class QuorinData;
class QuorinDungeonData;
struct Reward;
class RuntimeQuorin;
class RuntimeWeapon;
class StageData;
class WeaponRecipe;
class WeaponSheet;

// The hub of the meta game. It owns the loaded save and the choice of the next run, and it is where menus, runs and
// combat ask about the player's progress and change it. Its first use sets it up, along with the shared services.
//
// Changes stay in memory: a caller that has finished a transaction calls SaveGame.
class GlobalStatsManager {
public:
    static constexpr int BUILD_VERSION = 14;
    // The Velmar ranks at which patrol offers step up.
    static constexpr std::array<int, 4> PatrolDifficultyThresholds = {8, 10, 18, 30};

    // The save. Signing in calls ResetProfile, then one of the three ways to come by a save, then
    // ExecuteSaveInitializer.

    // Throws while no save is loaded.
    static PlayerSave& GetPlayerSave();
    // Null while no save is loaded. For those who keep the save, or must ask whether there is one.
    static std::shared_ptr<PlayerSave> LoadedSave();

    static void ResetProfile();
    // Loads the profile's file. False when there is none; one that cannot be read is logged and set aside.
    static bool LoadFromPrefs();
    // The profile's file as LoadFromPrefs reads it, without installing it: null when there is none, or it cannot be
    // read, and then it is set aside.
    static std::shared_ptr<PlayerSave> ReadLocalSave();
    // Whether the profile's save is there but could not be opened at the last reading, as when the game may not read
    // it. Such a file is not damaged: nothing writes over it until LetSaveBeRead or PutUnopenableSaveAside.
    static bool IsSaveUnopenable();
    // The next reading tries the file again.
    static void LetSaveBeRead();
    // Renames it out of the way, so that the profile begins anew. Throws a FileError when it cannot.
    static void PutUnopenableSaveAside();
    static void LoadFromExternal(std::shared_ptr<PlayerSave> external);
    // Replaces the profile's save with a new game and returns to the launcher.
    static void GenerateNewSaveData();
    // Repairs the loaded save, applies its settings and prepares the patrol offers.
    static void ExecuteSaveInitializer();
    // Raised at the end of ExecuteSaveInitializer: a save has come into use, at sign-in or in place of another.
    static IEventRegister<>& OnSaveInstalled();

    // Writes the file and the cloud slot. The save is taken at once; the file is written on a thread of its own, so
    // the frame does not wait for the disk, and whatever reads the file waits for it. A failure is logged as an error
    // on the game's thread and leaves the previous file whole.
    static void SaveGame();
    // The same, waiting for the file, and giving the JSON text; empty when nothing was written.
    static std::string SaveLocalGame();
    // The cloud now holds the save of this revision: the record of the sync says that the file holds nothing more.
    static void RecordCloudSync(const std::string& cloudRevision);

    static bool HaveDeclinedBundle();
    static void SetHaveDeclinedBundle(bool declined);

    // The game's data.

    static const std::vector<Ref<StageData>>& AllStages();
    static const std::vector<Ref<AreaData>>& AllAreas();
    static const std::vector<Ref<CharacterSheet>>& AllCharacters();
    static const std::vector<Ref<MainQuestData>>& AllMainQuests();
    static Ref<MainQuestDataCollection> AllMainQuestsCollection();
    static const std::vector<FontEquivalency>& FontAssetCollections();
    static Ref<GlobalCollections> GetGlobalCollections();

    // The next or current run.

    static Ref<StageData> SelectedStage();
    // Also forgets the selected patrol, unless told to keep it.
    static void SetSelectedStage(Ref<StageData> stage, bool keepPatrol = false);
    static Ref<PatrolConfig> SelectedPatrol();
    static Ref<QuorinDungeonData> SelectedQuorinDungeon();
    static int SelectedAreaIndex();
    static Ref<AreaData> SelectedArea();
    static void SelectArea(int index);
    static Ref<CharacterSheet> SelectedCharacter();
    static void UpdateSelectedCharacter(int index);
    static Ref<CharacterSheet> ReviveCharacter();
    static void UpdateReviveCharacter(int index);
    static bool HasRevived();
    static void SetHasRevived(bool hasRevived);
    static ECutsceneAfterGame CutsceneAfterGame();
    static void SetCutsceneAfterGame(ECutsceneAfterGame cutscene);
    static PlayerRuntimeStats& PlayerStats();

    // Positions in the stage and area collections; 0 for what is not in them, such as a patrol.
    static int GetStageIndex(Ref<StageData> stage);
    static int GetCurrentStageId();
    static int GetCurrentAreaId();
    // The area of a patrol, else the stage.
    static int GetAnalyticsCurrentLevelId();
    static std::string GetMusicByArea();

    // Currencies and ingredients. Nothing stops at 0: test before spending.

    // Raised when a currency is received or consumed here, and when a save is loaded.
    static WiredEventVoid& OnChanceVelmarOrCurrencies();
    static void ReceiveCurrency(ECurrencyType type, int amount);
    static void ConsumeCurrency(ECurrencyType type, int amount);
    static bool HasEnoughCurrency(ECurrencyType type, int amount);

    // An unknown ingredient throws; the second form leaves that to the ErrorHandler while it watches.
    static void ReceiveIngredient(int ingredientID, int amount);
    static void ReceiveIngredient(const IngredientValue& ingredientAmount);
    static void ConsumeIngredient(int ingredientID, int amount);
    static int GetIngredientAmount(Ref<IngredientSheet> ingredient);
    static bool HasEnoughMaterials(int materialID, int amount);
    static bool HasEnoughMaterials(const IngredientValue& value);

    static bool CanBeCrafted(const std::vector<IngredientValue>& recipe, int softCurrencyCost);
    static bool CanBeCrafted(Ref<WeaponRecipe> recipe);
    static void ReceiveReward(const Reward& reward);

    // Weapons and Quorins. Asking for nothing (an empty reference, the id -1) gives null; so does asking for one that
    // the save lacks, which is logged as an error.

    static std::shared_ptr<RuntimeWeapon> GetWeapon(Ref<WeaponSheet> sheet);
    static std::shared_ptr<RuntimeWeapon> GetWeapon(std::string_view nameId);
    static bool IsAlreadyCrafted(Ref<WeaponSheet> weapon);
    static bool NeedWeaponBlueprint(Ref<WeaponSheet> weapon);
    static void ReceiveWeaponRecipe(Ref<WeaponSheet> weapon, int value);

    static std::shared_ptr<RuntimeQuorin> GetQuorin(Ref<QuorinData> data);
    static std::shared_ptr<RuntimeQuorin> GetQuorin(int id);
    static void ReceiveQuorin(Ref<QuorinData> quorin);

    // The allegiance that an upgrade earns. The forms without "Get" also grant it, without raising
    // OnChanceVelmarOrCurrencies, so that the screen can animate the gain first.
    static int GetWeaponUpAllegiance(ERarity rarity, EWeaponOperation operation);
    static int WeaponUpAllegiance(ERarity rarity, EWeaponOperation operation);
    static int GetQuorinUpAllegiance(int currentLevel);
    static int QuorinUpAllegiance(int currentLevel);

    // Characters, by their ECharacter value.

    static bool GetCharacterUnlocked(int id);
    static bool IsCharacterMaxLevel(int character);
    static bool CanUnlockCharacter(int character);
    // Whether the next level can be paid for, unlocked or not.
    static bool CanLevelUpCharacter(int character);
    static bool CanUnlockCurrentCharacter();
    static bool CanLevelUpCurrentCharacter();
    static int GetCharacterByFriendshipItem(Ref<IngredientSheet> ingredientSheet);

    // Rank and power. Allegiance decides the Velmar rank, which counts from 0, and the rank decides the power level.

    static int VelmarRank();
    // Despite its name: the rank that this much allegiance gives.
    static int GetPowerLevel(int allegianceAmount);
    static LongState& PowerLevel();
    static void CalculatePowerLevel();
    // The power level of a rank.
    static int64_t GetBasePowerLevel(int allegianceLevel);
    // The power level of a stage's enemies at the difficulty in force; -1 when no area holds the stage.
    static int64_t GetPowerLevelFromStage(Ref<StageData> stage);

    // While the player is weaker than the selected stage, damage dealt and taken is scaled by these two.
    static bool IsWeakerThanLevel();
    static float DamagePowerRelation();
    static float TakeDamagePowerRelation();

    // The allegiance at which a rank begins, and the allegiance it takes to get through it.
    static int GetTotalAllegianceAtLevel(int allegianceLevel);
    static int GetAllegianceNeededToLevelUp(int allegianceLevel);
    // How far through a rank an amount is, from 0 to 1. `left` and `right` receive the rank's two ends.
    static float GetAllegianceRankRatio(int rank, int allegiance);
    static float GetAllegianceRankRatio(int rank, int allegiance, int& left, int& right);
    // The same in points.
    static int GetProportionalAllegianceValue(int rank, int allegiance);

    // Stages and areas. A `stageIndex` counts from the selected area's first stage.

    // The position of the first locked stage; the number of stages when all are open.
    static int GetNextLockedLevel(int difficulty);
    static bool IsAreaUnlocked(int area);
    // How far into the area the next locked stage, or the given one, lies.
    static int GetLevelIndexFromCurrentArea(int area);
    static int GetLevelIndexFromCurrentArea(int area, int currentLevel);
    static Ref<StageData> GetLevelFromCurrentArea(int stageIndex);
    static bool GetLevelCompleteFromCurrentArea(int stageIndex);
    // Whether the stage has been reached and the rank allows it; the second asks about the rank alone.
    static bool GetLevelUnlockFromCurrentArea(int stageIndex);
    static bool GetLevelVelmarRankUnlock(int stageIndex);
    static bool IsMarketEnabled();
    static bool IsDailyQuestsEnabled();
    // The stage, counted from 0 over all areas, whose win opens the market or the daily quests.
    static int MarketOpeningStage();
    static int DailyQuestsOpeningStage();
    // Whether the selected stage has yet to be won at the difficulty in force.
    static bool IsFirstTimePlayingCurrentLevel();
    // Whether a run of this stage ends with its chest: every patrol and dungeon run does, a story stage until it is won.
    static bool GivesEndChest(const StageData& stage);
    // Opens the first so many stages at every difficulty.
    static void UnlockStages(int level);
    // Records that the selected stage was won. A story stage opens the next one and leaves saving to the end screen;
    // any other run is saved at once.
    static void LevelCompleted();

    // Patrols and Quorin dungeons.

    // Null until ExecuteSaveInitializer. Each refresh replaces the list.
    static std::shared_ptr<PatrolInstanceList> Patrols();
    // Which list the offers are drawn from, 0 to 4.
    static int GetPatrolDifficulty();
    // Of the selected area; empty when it has none.
    static Ref<PatrolData> GetCurrentPatrolData();
    static bool IsPatrolsAvailableForArea();
    // Draws the day's offers if that has not been done.
    static void CheckForPatrolsRefresh();
    // Throws the day's offers away and draws new ones.
    static void RefreshPatrols();
    // Builds the list again from the save.
    static void ForceRefreshPatrols();
    // Builds the offer's stage and selects it.
    static Ref<StageData> CreateNewPatrol(const PatrolInstanceData& patrolInstance);
    static Ref<StageData> CreateNewPatrol(int patrolIndex, bool isRepeatable, bool isHard);

    // Of the selected area at the base difficulty; empty when there is none.
    static Ref<QuorinDungeonData> GetCurrentQuorinDungeonsData();
    static bool IsQuorinDungeonsAvailableForArea();
    // Builds the dungeon's stage and selects it. The keys are paid elsewhere.
    static void CreateNewQuorinDungeon(Ref<QuorinDungeonData> quorinDungeonData);

private:
    struct State;
    static State& Hub();
};
