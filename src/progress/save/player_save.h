#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/system/date_time.h"
#include "progress/economy/economy_types.h"
#include "progress/helpers/wired_events.h"
#include "progress/save/ingredient_inventory.h"
#include "progress/save/save_records.h"
#include "progress/save/setting_types.h"

struct AreaUnlockSaveList;
class CharacterSaveList;
class DailyQuestStats;
class MainQuestStats;
class QuorinData;
struct RefreshSave;
class RuntimeQuorin;
class RuntimeWeapon;
class SaveReport;
class WeaponSheet;
template <class T>
class TypeInfo;

// Everything that is kept of one player's progress. It is written as JSON whose keys are the names of the fields, in
// their order, so neither may ever change. A save is either filled by NewGame, or read, bound by OnLoad and repaired
// by Fix; only then are all its parts there and all its lists of the right length. Asking for a part that is absent
// throws, as does an index out of range.
//
// Changes stay in memory until somebody calls GlobalStatsManager::SaveGame.
class PlayerSave {
public:
    static constexpr int AREA_COUNT = 4;
    static constexpr int CURRENCY_COUNT = 4;
    static constexpr int LOADOUT_COUNT = 3;  // Slots for weapons, and as many for Quorins.
    static constexpr int DIFFICULTY_COUNT = 4;

    static void Describe(TypeInfo<PlayerSave>& type);

    void NewGame();
    // Binds the records of a save that was just read to the game's data.
    void OnLoad();
    // What the reading repaired: fields of the wrong kind or out of range. The next Fix reports them first.
    void KeepReadRepairs(std::vector<std::string> lines) { _readRepairs = std::move(lines); }
    // Of the text that it was read from (SaveSync::RevisionOf); empty for a save made in memory.
    const std::string& Revision() const { return _revision; }
    void SetRevision(std::string revision) { _revision = std::move(revision); }
    // Adds what is missing, removes what the game no longer has, and says so in the report, if given one.
    void Fix(SaveReport* report);
    // Stamps the save with the time and the device.
    void UpdateLastUse();
    // A few lines by which a player can tell two saves apart. Works on an unrepaired save too.
    std::string GetSaveSummary() const;

    // A save without a name is given one at the first asking.
    const std::string& SaveName();
    void SetSaveName(std::string name) { _saveName = std::move(name); }
    DateTime LastModifiedDate() const;

    const std::vector<std::shared_ptr<RuntimeWeapon>>& RuntimeWeapons() const { return _runtimeWeapons.value(); }
    const std::vector<std::shared_ptr<RuntimeQuorin>>& RuntimeQuorins() const { return _runtimeQuorins.value(); }
    std::vector<IngredientInventory>& Materials() { return _materials.value(); }
    std::vector<StageUnlockData>& StagesUnlocked() { return _stagesUnlocked.value(); }
    // The first record of that id, or null.
    std::shared_ptr<RuntimeWeapon> FindWeapon(int id) const;
    std::shared_ptr<RuntimeQuorin> FindQuorin(int id) const;
    IngredientInventory* FindMaterial(int id);

    CharacterSaveList& GetCharacterSaveList() const;
    RefreshSave& Refreshables() const;
    CutscenesSave& Cutscenes() const;
    TutorialSave& Tutorials() const;
    AreaUnlockSaveList& GetAreaUnlockSaveList() const;
    MiscSaveInfo& GetMiscSaveInfo() const;
    DailyQuestStats& GetDailyQuestStats() const;
    MainQuestStats& GetMainQuestStats() const;

    // Loadouts. An empty slot, or an id that the game does not know, gives nothing.
    Ref<WeaponSheet> GetLoadout(int character, int slot) const;
    Ref<WeaponSheet> GetEquipment(int character, int slot) const;
    void SetEquipment(int character, int slot, Ref<WeaponSheet> weapon);
    bool HaveWeaponOnLoadout(int character, int id) const;
    std::shared_ptr<RuntimeQuorin> GetQuorinLoadout(int character, int slot) const;
    Ref<QuorinData> GetQuorin(int character, int slot) const;
    // An empty reference empties the slot. Unlike every other change here, this one saves the game.
    void SetQuorin(int character, int slot, Ref<QuorinData> data);
    bool HaveQuorinOnLoadout(int character, int id) const;
    bool IsQuorinUnlocked(int id) const;

    // Currencies. Each change raises OnCurrencyChange. A balance does not stop at 0: test before spending.
    int GetCurrencyValue(ECurrencyType currency) const;
    void AddCurrency(ECurrencyType currency, int value);
    void RemoveCurrency(ECurrencyType currency, int value);
    void SetCurrency(ECurrencyType currency, int value);
    // The allegiance held; 0 when a damaged save has no such balance.
    int AllegianceOrZero() const;

    // The difficulty in force: the patrol's while a patrol is selected, else the base difficulty.
    int Difficulty() const;
    // How many base difficulties the player may choose from.
    int GetCurrentBaseDifficultyCount() const;
    void NextDifficulty();
    void SetDifficulty(int difficulty) { _baseDifficulty = difficulty; }
    void SelectPatrolDifficulty(bool isHard) { _patrolsDifficulty = isHard ? 1 : 0; }

    std::vector<bool>& GetStageUnlockFromDificulty(int difficulty);
    const std::vector<bool>& GetStageUnlockFromDificulty(int difficulty) const;
    // At the base difficulty, also during a patrol.
    bool GetStageUnlockFromCurrentDifficulty(int levelIndex) const;
    // Summed over the difficulties that are open.
    int GetStagesUnlockedCountByCurrentDifficulty() const;

    // Settings.
    const std::string& SelectedCultureName() const { return _selectedCultureName; }
    EJoystickType SelectedJoystickType() const { return _selectedJoystickType; }
    EFPSLimitType SelectedFPSLimitType() const { return _selectedFPSLimitType; }
    float MusicVolume() const { return _musicVolume; }
    float SfxVolume() const { return _sfxVolume; }
    bool HardMode() const { return _hardMode; }
    int BaseDifficulty() const { return _baseDifficulty; }
    int PatrolsDifficulty() const { return _patrolsDifficulty; }
    int HorizontalPadding() const { return _horizontalPadding; }
    int VerticalPadding() const { return _verticalPadding; }
    const std::string& LastUsedDevice() const { return _lastUsedDevice; }

    void SetMusicVolume(float value) { _musicVolume = value; }
    void SetSfxVolume(float value) { _sfxVolume = value; }
    void SetHorizontalPadding(int value) { _horizontalPadding = value; }
    void SetVerticalPadding(int value) { _verticalPadding = value; }

    void SetCurrentCulture(std::string culture) { _selectedCultureName = std::move(culture); }
    void SetJoystickType(EJoystickType type) { _selectedJoystickType = type; }
    // Also applies it.
    void SetFPSLimitType(EFPSLimitType type);
    void UpdateFPSLimit() const;

    WiredEventVoid OnCurrencyChange;

private:
    // A file may hold null where a list belongs, and the repair reports that apart from an empty list.
    template <class T>
    using List = std::optional<std::vector<T>>;

    void SetInitialWeapons();
    void SetInitialQuorins();
    void EquipInitialWeapons(int character);

    void FixSmallParts(SaveReport* report);
    void FixStages(SaveReport* report);
    void FixMaterials(SaveReport* report);
    void FixWeapons(SaveReport* report);
    void FixQuorins(SaveReport* report);
    void FixLoadouts(SaveReport* report);
    void AdoptSharedLoadout();
    void FixAmounts(SaveReport* report);
    void FixRanges(SaveReport* report);

    std::string _saveName;
    List<std::shared_ptr<RuntimeWeapon>> _runtimeWeapons{std::in_place};
    List<std::shared_ptr<RuntimeQuorin>> _runtimeQuorins{std::in_place};
    List<IngredientInventory> _materials{std::in_place};
    List<StageUnlockData> _stagesUnlocked{std::in_place};  // By difficulty.
    List<int> _currencies{std::in_place};
    List<int> _loadout{std::in_place};  // Of old saves, in which all characters shared one.
    List<Loadout> _characterLoadouts{std::in_place};
    List<bool> _areasUnlocked{std::in_place};  // Of old saves.
    std::shared_ptr<CharacterSaveList> _characterSaveList;
    std::shared_ptr<RefreshSave> _refreshables;
    std::string _selectedCultureName = "null";  // Until a language has been chosen.
    EJoystickType _selectedJoystickType = EJoystickType::Dynamic;
    EFPSLimitType _selectedFPSLimitType = EFPSLimitType::Full;
    float _musicVolume = 1;  // The volumes in force are in the stored settings.
    float _sfxVolume = 1;
    bool _hardMode = false;  // Of old saves.
    int _baseDifficulty = 0;
    int _patrolsDifficulty = 0;
    std::shared_ptr<CutscenesSave> _cutscenes;
    std::shared_ptr<TutorialSave> _tutorials;
    std::shared_ptr<AreaUnlockSaveList> _areaUnlockSaveList;
    std::shared_ptr<MiscSaveInfo> _miscSaveInfo;
    std::shared_ptr<DailyQuestStats> _dailyQuestStats;
    std::shared_ptr<MainQuestStats> _mainQuestStats;
    int _horizontalPadding = 0;
    int _verticalPadding = 0;
    int64_t _lastModifiedDate = 0;  // Local time, in ticks.
    std::string _lastUsedDevice;
    // What a newer game wrote, kept for it.
    Json _unknownFields = Json::EmptyObject();
    std::vector<std::string> _readRepairs;
    std::string _revision;
};
