/*
 * Holds one player's progress and settings, and is the way to the parts of the save kept in
 * objects of their own. NewGame fills an empty save, while OnLoad readies the records of a loaded
 * one. Most methods read the optional lists with value() and at(), so they throw on a save that is
 * incomplete or an index out of range. GetSaveSummary and its helpers instead count what is
 * missing as zero. Changes stay in memory until the game is saved, which SetQuorin does by itself.
 */
#include "progress/save/player_save.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/graphics/screen.h"
#include "engine/reflection/describe.h"
#include "engine/system/guid.h"
#include "engine/text/format.h"
#include "meta/quests/daily_quest_stats.h"
#include "meta/quests/main_quest_stats.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/helpers/list_search.h"
#include "progress/helpers/saturating.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/refreshables/refresh_save.h"
#include "progress/save/area_unlock_save_list.h"
#include "progress/save/character_save_list.h"
#include "progress/stages/area_data.h"
#include "progress/stages/difficulty_data.h"
#include "progress/stages/stage_data.h"
#include "progress/stages/stage_types.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_sheet.h"
#include "shell/tutorials/tutorial_key.h"
#include "shell/ui/screen_utils.h"

namespace {

// Turns a missing part into an exception that names its type, instead of a null dereference
// somewhere in the caller.
template <class Part>
Part& Present(const std::shared_ptr<Part>& part) {
    if (!part) throw std::logic_error("The save has no " + TypeName(typeid(Part)) + " until it is repaired");
    return *part;
}

int CountOpen(const StageUnlockData& stages) {
    return stages.StageUnlocks ? static_cast<int>(std::ranges::count(*stages.StageUnlocks, true)) : 0;
}

// Takes a member function as the test, so one body counts both crafted weapons and unlocked
// quorins. A missing list counts as 0 and null records are passed over, because a summary may be
// wanted before repair.
template <class Record>
int CountWhere(const std::optional<std::vector<std::shared_ptr<Record>>>& records, bool (Record::*flag)() const) {
    if (!records) return 0;
    return static_cast<int>(
        std::ranges::count_if(*records, [&](const auto& record) { return record && ((*record).*flag)(); }));
}

}  // namespace

REGISTER_TYPE(PlayerSave) {
    FIELD(_saveName);
    FIELD(_runtimeWeapons);
    FIELD(_runtimeQuorins);
    FIELD(_materials);
    FIELD(_stagesUnlocked);
    FIELD(_currencies);
    FIELD(_loadout);
    FIELD(_characterLoadouts);
    FIELD(_areasUnlocked);
    FIELD(_characterSaveList);
    FIELD(_refreshables);
    FIELD(_selectedCultureName);
    FIELD(_selectedJoystickType);
    FIELD(_selectedFPSLimitType);
    FIELD(_musicVolume);
    FIELD(_sfxVolume);
    FIELD(_hardMode);
    FIELD(_baseDifficulty);
    FIELD(_patrolsDifficulty);
    FIELD(_cutscenes);
    FIELD(_tutorials);
    FIELD(_areaUnlockSaveList);
    FIELD(_miscSaveInfo);
    FIELD(_dailyQuestStats);
    FIELD(_mainQuestStats);
    FIELD(_horizontalPadding);
    FIELD(_verticalPadding);
    FIELD(_lastModifiedDate);
    FIELD(_lastUsedDevice);
    UNKNOWN_FIELDS(_unknownFields);
}

void PlayerSave::NewGame() {
    Log::Info("Creating new save data...");
    UpdateLastUse();
    _cutscenes = std::make_shared<CutscenesSave>();
    _tutorials = std::make_shared<TutorialSave>();
    _characterSaveList = std::make_shared<CharacterSaveList>();
    _characterSaveList->NewGame();
    _currencies.emplace(CURRENCY_COUNT, 0);

    _areasUnlocked.emplace();
    for (const Ref<AreaData>& area : GlobalStatsManager::AllAreas()) _areasUnlocked->push_back(area->StartUnlocked());
    // Fits the list to the fixed size whatever the number of areas: missing ones are added as
    // locked, and extra ones are cut off.
    _areasUnlocked->resize(AREA_COUNT);

    StageUnlockData stages;
    for (const Ref<StageData>& stage : GlobalStatsManager::AllStages())
        stages.StageUnlocks->push_back(stage->UnlockedFromStart());
    // Each difficulty gets its own copy of the same starting stages.
    _stagesUnlocked.emplace(DIFFICULTY_COUNT, stages);

    // Every ingredient gets an entry with amount 0, so FindMaterial can find those never held.
    // They are appended without looking for duplicates, so this must run on a fresh save.
    for (const auto& sheet : IngredientSheetCollection::Collection()->Ingredients()) Materials().emplace_back(sheet, 0);

    // The loadouts must exist before the two calls below, which go through them and give each its
    // weapon and quorin slots.
    _characterLoadouts.emplace(CharacterSaveList::CHARACTER_COUNT, Loadout::WithoutSlots());
    SetInitialWeapons();
    SetInitialQuorins();
    _refreshables = std::make_shared<RefreshSave>();
    Fix(nullptr);

    // These announce additions to the game to those who played before them.
    for (const ETutorialKey key : {ETutorialKey::dlc01Onboarding, ETutorialKey::newCharacterVennick,
                                   ETutorialKey::quorinDungeonOnboarding, ETutorialKey::holloxOnboarding}) {
        _tutorials->Consume(EnumName(key));
    }
}

void PlayerSave::SetInitialWeapons() {
    for (const Ref<WeaponSheet>& sheet : WeaponSheetCollection::Collection()->Weapons()) {
        // Weapons of enemies are left out, and one that already has a record is not added again.
        if (!sheet->EnemyWeapon() && !FindWeapon(sheet->ID()))
            _runtimeWeapons->push_back(std::make_shared<RuntimeWeapon>(sheet, false));
    }
    // Comes after the loop above because equipping looks for the initial weapons among the runtime
    // records.
    for (int character = 0; character < std::ssize(*_characterLoadouts); ++character) EquipInitialWeapons(character);
}

// Replaces whatever the character had equipped. The weapon type's number is the slot, so of two
// initial weapons of one type the later takes the slot, though both are crafted. The records are
// shared by all characters, so Craft is called on the same weapon once per character.
void PlayerSave::EquipInitialWeapons(int character) {
    _characterLoadouts->at(character).Weapons.emplace(LOADOUT_COUNT, Loadout::EMPTY_SLOT);
    for (const auto& weapon : RuntimeWeapons()) {
        if (!weapon->Sheet()->InitialWeapon()) continue;
        SetEquipment(character, static_cast<int>(weapon->Sheet()->WeaponType()), weapon->Sheet());
        weapon->Craft();
    }
}

void PlayerSave::SetInitialQuorins() {
    for (const Ref<QuorinData>& data : QuorinDataCollection::Collection()->Quorins()) {
        // Every quorin gets a record, but none is equipped: all slots start empty.
        if (!FindQuorin(data->Id())) _runtimeQuorins->push_back(std::make_shared<RuntimeQuorin>(data));
    }
    for (Loadout& loadout : *_characterLoadouts) loadout.Quorins.emplace(LOADOUT_COUNT, Loadout::EMPTY_SLOT);
}

void PlayerSave::OnLoad() {
    // Works on lists of either record type. Missing lists and null records are skipped, since
    // loaded data may contain them.
    const auto bindAll = [](auto& records) {
        if (!records) return;
        for (const auto& record : *records) {
            if (record) record->OnLoad();
        }
    };
    bindAll(_runtimeWeapons);
    bindAll(_runtimeQuorins);
    if (_refreshables) _refreshables->OnLoad();
}

void PlayerSave::UpdateLastUse() {
    _lastModifiedDate = DateTime::Now().Ticks();
    _lastUsedDevice = Application::Settings().deviceName;
}

// Uses only reads that put up with missing parts, so it can describe a save that has not been
// repaired. A stage open at two difficulties counts twice.
std::string PlayerSave::GetSaveSummary() const {
    int stagesUnlocked = 0;
    if (_stagesUnlocked) {
        for (const StageUnlockData& stages : *_stagesUnlocked) stagesUnlocked += CountOpen(stages);
    }
    return Format("Last Modified Date: {0:MM/dd/yyyy HH:mm:ss}", LastModifiedDate()) + "\nLast Used Device: '" +
           _lastUsedDevice + "'" + Format("\nVelmar Rank: {0}", GlobalStatsManager::GetPowerLevel(AllegianceOrZero())) +
           Format("\nStages Unlocked: {0}", stagesUnlocked) +
           Format("\nWeapons Crafted: {0}", CountWhere(_runtimeWeapons, &RuntimeWeapon::Crafted)) +
           Format("\nQuorins Unlocked: {0}", CountWhere(_runtimeQuorins, &RuntimeQuorin::IsUnlocked));
}

const std::string& PlayerSave::SaveName() {
    // Made on first use and then kept, so later calls return the same name.
    if (_saveName.empty()) _saveName = Guid::NewGuid().ToString();
    return _saveName;
}

DateTime PlayerSave::LastModifiedDate() const { return DateTime(_lastModifiedDate); }

std::shared_ptr<RuntimeWeapon> PlayerSave::FindWeapon(int id) const {
    return ListSearch::FirstWhere(RuntimeWeapons(),
                                  [&](const RuntimeWeapon& weapon) { return weapon.SaveWeaponSheet() == id; });
}

std::shared_ptr<RuntimeQuorin> PlayerSave::FindQuorin(int id) const {
    return ListSearch::FirstWhere(RuntimeQuorins(),
                                  [&](const RuntimeQuorin& quorin) { return quorin.QuorinId() == id; });
}

// Null when there is no entry for the id. The pointer leads into the Materials vector and must not
// be kept while entries are added or removed.
IngredientInventory* PlayerSave::FindMaterial(int id) {
    const auto found = std::ranges::find(Materials(), id, &IngredientInventory::IngredientId);
    return found == Materials().end() ? nullptr : &*found;
}

CharacterSaveList& PlayerSave::GetCharacterSaveList() const { return Present(_characterSaveList); }

RefreshSave& PlayerSave::Refreshables() const { return Present(_refreshables); }

CutscenesSave& PlayerSave::Cutscenes() const { return Present(_cutscenes); }

TutorialSave& PlayerSave::Tutorials() const { return Present(_tutorials); }

AreaUnlockSaveList& PlayerSave::GetAreaUnlockSaveList() const { return Present(_areaUnlockSaveList); }

MiscSaveInfo& PlayerSave::GetMiscSaveInfo() const { return Present(_miscSaveInfo); }

DailyQuestStats& PlayerSave::GetDailyQuestStats() const { return Present(_dailyQuestStats); }

MainQuestStats& PlayerSave::GetMainQuestStats() const { return Present(_mainQuestStats); }

Ref<WeaponSheet> PlayerSave::GetLoadout(int character, int slot) const {
    return WeaponSheetCollection::Collection()->GetWeapon(
        _characterLoadouts.value().at(character).Weapons.value().at(slot));
}

Ref<WeaponSheet> PlayerSave::GetEquipment(int character, int slot) const { return GetLoadout(character, slot); }

// The weapon must not be empty, as its id is read without a check. Unlike SetQuorin, this does not
// save the game.
void PlayerSave::SetEquipment(int character, int slot, Ref<WeaponSheet> weapon) {
    _characterLoadouts.value().at(character).Weapons.value().at(slot) = weapon->ID();
}

// Empty slots hold EMPTY_SLOT like any other id, so asking for that value tells whether a slot is
// free.
bool PlayerSave::HaveWeaponOnLoadout(int character, int id) const {
    return ListSearch::Contains(_characterLoadouts.value().at(character).Weapons.value(), id);
}

// Gives the player's own record of the quorin, while GetQuorin below gives its entry in the shared
// collection.
std::shared_ptr<RuntimeQuorin> PlayerSave::GetQuorinLoadout(int character, int slot) const {
    return GlobalStatsManager::GetQuorin(_characterLoadouts.value().at(character).Quorins.value().at(slot));
}

Ref<QuorinData> PlayerSave::GetQuorin(int character, int slot) const {
    return QuorinDataCollection::Collection()->GetQuorin(
        _characterLoadouts.value().at(character).Quorins.value().at(slot));
}

void PlayerSave::SetQuorin(int character, int slot, Ref<QuorinData> data) {
    // Empty data clears the slot.
    _characterLoadouts.value().at(character).Quorins.value().at(slot) = data ? data->Id() : Loadout::EMPTY_SLOT;
    GlobalStatsManager::SaveGame();
}

bool PlayerSave::HaveQuorinOnLoadout(int character, int id) const {
    return ListSearch::Contains(_characterLoadouts.value().at(character).Quorins.value(), id);
}

bool PlayerSave::IsQuorinUnlocked(int id) const {
    const auto quorin = FindQuorin(id);
    return quorin && quorin->IsUnlocked();
}

int PlayerSave::GetCurrencyValue(ECurrencyType currency) const {
    return _currencies.value().at(static_cast<size_t>(currency));
}

void PlayerSave::AddCurrency(ECurrencyType currency, int value) {
    int& balance = _currencies.value().at(static_cast<size_t>(currency));
    // The balance is a reference into the list, so the new amount is in place before the power
    // level is calculated. A rank of 4 in the hub is passed to the quest as 5. The event comes
    // last, so that listeners see both the balance and the rank up to date.
    balance = SaturatingAdd(balance, value);
    if (currency == ECurrencyType::Allegiance) {
        GlobalStatsManager::CalculatePowerLevel();
        GetMainQuestStats().VelmarRank().SetValue(GlobalStatsManager::VelmarRank() + 1);
    }
    OnCurrencyChange.Invoke();
}

// Does not ask whether the balance is enough: taking 50 from 30 leaves -20, so callers must check
// first. The value is widened before negating so that the lowest int does not overflow.
void PlayerSave::RemoveCurrency(ECurrencyType currency, int value) {
    SetCurrency(currency, SaturatingAdd(GetCurrencyValue(currency), -int64_t{value}));
}

// Stores the value as given, negative or not, and fires the event even when nothing has changed.
void PlayerSave::SetCurrency(ECurrencyType currency, int value) {
    _currencies.value().at(static_cast<size_t>(currency)) = value;
    OnCurrencyChange.Invoke();
}

// Also copes with a list too short to reach this currency, where at() would throw.
int PlayerSave::AllegianceOrZero() const {
    constexpr auto index = static_cast<size_t>(ECurrencyType::Allegiance);
    return _currencies && index < _currencies->size() ? (*_currencies)[index] : 0;
}

// With no stage selected, the base difficulty applies.
int PlayerSave::Difficulty() const {
    const Ref<StageData> stage = GlobalStatsManager::SelectedStage();
    return stage && stage->GameMode() == EGameMode::patrols ? _patrolsDifficulty : _baseDifficulty;
}

int PlayerSave::GetCurrentBaseDifficultyCount() const {
    // Not through the hub: the conflict screen asks this of saves that are not the loaded one.
    const int rank = GlobalStatsManager::GetPowerLevel(AllegianceOrZero());
    // Either condition is enough. Being open by rank is tested first, so the stage list is read
    // only when the rank does not settle it.
    const auto isOpen = [&](const DifficultySettings& settings) {
        if (settings.IsUnlockedByRank() && rank >= settings.UnlockedAtRank()) return true;
        if (!settings.IsUnlockedByStage()) return false;
        const std::vector<bool>& stages = GetStageUnlockFromDificulty(settings.UnlockedAtStageDifficulty());
        // Counts the unbroken run of open stages from the start. For open, open, closed, open the
        // run is 2, so a requirement of 2 is met and one of 3 is not, though three stages are
        // open. With no stage closed, the run is the whole list.
        return std::ranges::find(stages, false) - stages.begin() >= settings.UnlockedAtStage();
    };
    // An open difficulty opens all below it.
    const std::vector<DifficultySettings>& difficulties = DifficultyData::Instance()->Difficulties();
    // Goes down from the hardest and stops at the first open one. If the third of four is open,
    // the answer is 3, even when the second does not meet its own condition. The first is not
    // tested, so the result is at least 1, even for an empty list, and NextDifficulty can divide
    // by it.
    int count = std::max(static_cast<int>(difficulties.size()), 1);
    while (count > 1 && !isOpen(difficulties[count - 1])) --count;
    return count;
}

// Wraps round: with 3 difficulties open, 2 is followed by 0. A stored difficulty beyond the open
// ones is brought back into range as well.
void PlayerSave::NextDifficulty() { _baseDifficulty = (_baseDifficulty + 1) % GetCurrentBaseDifficultyCount(); }

// The reference leads into the save, so what the caller writes through it changes the unlocked
// stages.
std::vector<bool>& PlayerSave::GetStageUnlockFromDificulty(int difficulty) {
    return _stagesUnlocked.value().at(difficulty).StageUnlocks.value();
}

const std::vector<bool>& PlayerSave::GetStageUnlockFromDificulty(int difficulty) const {
    return _stagesUnlocked.value().at(difficulty).StageUnlocks.value();
}

// Uses the base difficulty even when a patrol is selected, unlike Difficulty().
bool PlayerSave::GetStageUnlockFromCurrentDifficulty(int levelIndex) const {
    return GetStageUnlockFromDificulty(_baseDifficulty).at(levelIndex);
}

// Adds up the open stages of all difficulties the player can choose, not just the one selected.
// The smaller of the two counts is taken because the loop indexes without a bounds check: with 4
// difficulties open but 3 lists saved, it reads 3.
int PlayerSave::GetStagesUnlockedCountByCurrentDifficulty() const {
    const int open = std::min(GetCurrentBaseDifficultyCount(), static_cast<int>(_stagesUnlocked.value().size()));
    int count = 0;
    for (int difficulty = 0; difficulty < open; ++difficulty) count += CountOpen((*_stagesUnlocked)[difficulty]);
    return count;
}

// The new limit is applied at once, without waiting for a restart.
void PlayerSave::SetFPSLimitType(EFPSLimitType type) {
    _selectedFPSLimitType = type;
    UpdateFPSLimit();
}

void PlayerSave::UpdateFPSLimit() const {
    Screen::SetVSync(false);
    // Full and Half aim for 60 and 30, passed through the helper to get a rate that suits the
    // screen. A value outside the listed cases leaves the target rate as it was, with vertical
    // sync already off.
    switch (_selectedFPSLimitType) {
        case EFPSLimitType::Full:
            return Application::SetTargetFrameRate(ScreenUtils::GetClosestRefreshRateOfTargetFPS(60));
        case EFPSLimitType::Half:
            return Application::SetTargetFrameRate(ScreenUtils::GetClosestRefreshRateOfTargetFPS(30));
        case EFPSLimitType::NoLimit: return Application::SetTargetFrameRate(-1);
    }
}
