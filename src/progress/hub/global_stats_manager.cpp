/*
 * Keeps the loaded save and the choice of stage, area, patrol and character in one State, which
 * the static methods reach through Hub(). A save comes in through ReadLocalSave or as a finished
 * object, is installed by LoadFromExternal, and is then repaired and wired up by
 * ExecuteSaveInitializer. Going out, Save takes a snapshot, WriteSave queues it for the writing
 * thread, and OnSaveWritten records the outcome. Sets and maps keyed by file path remember which
 * files could not be opened, read or written, and these marks decide whether a later read uses
 * memory and whether a later write may touch the file.
 */
#include "progress/hub/global_stats_manager.h"

#include <algorithm>
#include <stdexcept>

#include "combat/weapons/player_runtime_stats.h"
#include "engine/assets/resources.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/statics.h"
#include "engine/scene/scene_object.h"
#include "engine/system/date_time.h"
#include "engine/system/files.h"
#include "engine/system/stored_settings.h"
#include "engine/text/format.h"
#include "meta/patrols/patrol_data.h"
#include "meta/patrols/patrol_instance_list.h"
#include "meta/quests/main_quest_data.h"
#include "platform/cloud/cloud_save.h"
#include "platform/sign_in/kvx_handler.h"
#include "progress/audio/music_manager.h"
#include "progress/audio/sound.h"
#include "progress/characters/character_sheet.h"
#include "progress/economy/power_level_balance.h"
#include "progress/helpers/list_search.h"
#include "progress/hub/collections_cache.h"
#include "progress/hub/global_collections.h"
#include "progress/hub/hub_state.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "progress/save/character_save_list.h"
#include "progress/save/player_save.h"
#include "progress/save/save_file.h"
#include "progress/save/save_fixer.h"
#include "progress/save/save_sync.h"
#include "progress/services/popup_manager.h"
#include "progress/services/save_on_quit.h"
#include "progress/services/services.h"
#include "progress/services/stored_settings_utils.h"
#include "progress/stages/area_data.h"
#include "progress/stages/stage_data.h"
#include "run/loading/global_configuration.h"
#include "run/loading/loading_manager.h"
#include "shell/fonts/font_asset_collection.h"
#include "utils/localization/rosetta_stone.h"
#include "utils/persistence/file_adapter.h"

// Start-up, saving and loading, and the choice of the next run.

void GlobalStatsManager::State::Initialize() {
    powerLevelBalance = Resources::Load<PowerLevelBalance>("PowerLevelBalance");
    globalCollections = Resources::Load<GlobalCollections>("Collections/GlobalCollection");
    Services::InitializeAllServices();
    // The component is made only when none exists yet, so a second one is not added to a scene
    // that already has it.
    if (!FindComponent<SaveOnQuit>()) SceneObject::Create("SaveOnQuit")->AddComponent<SaveOnQuit>();
    // The seed is the whole seconds since midnight: a start at 01:00:05 gives 3605, and two starts
    // at the same second of the day give the same seed.
    Random::InitState(ToInt(DateTime::Now().TimeOfDay().TotalSeconds()));
    StoredSettings::SetInt(ZephonStoredSettingsKeys::VersionKey, BUILD_VERSION);
}

// Takes charge of a stage built at run time. The one built before is destroyed first, so at most
// one is held, and the stage passed in must not be that same object. Stages from the collections
// go through SetSelectedStage instead, which leaves builtStage alone.
void GlobalStatsManager::State::SelectBuiltStage(Ref<StageData> stage) {
    Destroy(builtStage);
    selectedStage = builtStage = stage;
}

GlobalStatsManager::State& GlobalStatsManager::Hub() { return Static<State>(); }

PlayerSave& GlobalStatsManager::GetPlayerSave() {
    const auto& save = Hub().playerSave;
    if (!save) throw std::logic_error("No save is loaded");
    return *save;
}

std::shared_ptr<PlayerSave> GlobalStatsManager::LoadedSave() { return Hub().playerSave; }

// Clears the choices tied to the profile but leaves the old save loaded until a load replaces it.
void GlobalStatsManager::ResetProfile() {
    State& hub = Hub();
    hub.hasRevived = false;
    hub.selectedPatrol = {};
    hub.selectedAreaIndex = 0;
    hub.selectedStage = {};
    hub.powerLevel.SetValue(0);
    hub.cutsceneAfterGame = ECutsceneAfterGame::none;
    // Others may still hold the old save through LoadedSave. Without this, a currency change on it
    // would go on recalculating the power level.
    if (hub.playerSave) hub.playerSave->OnCurrencyChange.RemoveListener(&CalculatePowerLevel);
}

// The old save is dropped whatever the reading gives, so after false no save is loaded and
// GetPlayerSave throws.
bool GlobalStatsManager::LoadFromPrefs() {
    auto save = ReadLocalSave();
    Hub().playerSave = nullptr;
    if (!save) return false;
    LoadFromExternal(std::move(save));
    return true;
}

// Prefers the text of a failed write to the file, since that text is newer than what the disk
// holds. In that case fileRevisions is left alone, because it describes the file and not the text
// in memory. A profile without a file gets an empty revision.
std::shared_ptr<PlayerSave> GlobalStatsManager::ReadLocalSave() {
    State& hub = Hub();
    const std::string path = SaveFile::PathFor(SaveFile::CurrentProfileName());
    // A write still under way may yet fail, and leave its text to be read in place of the file.
    Files::FinishWrites();
    const auto unwritten = hub.unwrittenSaves.find(path);
    try {
        if (unwritten != hub.unwrittenSaves.end()) return SaveFile::FromJson(unwritten->second);
        auto save = SaveFile::Read(path);
        hub.fileRevisions[path] = save ? save->Revision() : "";
        return save;
    } catch (const std::exception& error) {
        // A file that the system will not open for us is not damaged: the player decides what becomes of it.
        if (dynamic_cast<const FileError*>(&error) && !dynamic_cast<const UnfitFileError*>(&error)) {
            // Only a FileError that is not an UnfitFileError comes here. The mark makes Save
            // refuse this path, so the file stays untouched until the player has chosen. Anything
            // else, such as text that does not parse, counts as damage below.
            Log::Warning("The save {} cannot be opened, and is left as it is: {}", path, error.what());
            hub.unopenableSaves.insert(path);
            return nullptr;
        }
        Log::Error("The save {} cannot be read: {}", path, error.what());
        // Marked before the attempt to rename, and unmarked only once that has succeeded. If the
        // rename throws, the mark remains and WriteSave tries again before it writes to this path.
        hub.unreadableSaves.insert(path);
        Guarded({}, [&] { hub.SetAsideIfUnreadable(path); });
        return nullptr;
    }
}

bool GlobalStatsManager::IsSaveUnopenable() {
    return Hub().unopenableSaves.contains(SaveFile::PathFor(SaveFile::CurrentProfileName()));
}

void GlobalStatsManager::LetSaveBeRead() {
    Hub().unopenableSaves.erase(SaveFile::PathFor(SaveFile::CurrentProfileName()));
}

void GlobalStatsManager::PutUnopenableSaveAside() {
    const std::string path = SaveFile::PathFor(SaveFile::CurrentProfileName());
    // When the renaming throws, the line that lifts the mark is not reached, so saving over the
    // file stays blocked.
    if (Files::IsTaken(path)) Log::Warning("The save that cannot be opened is kept as {}", Files::SetAside(path));
    Hub().unopenableSaves.erase(path);
}

void GlobalStatsManager::State::SetAsideIfUnreadable(const std::string& path) {
    if (!unreadableSaves.contains(path)) return;
    if (Files::IsTaken(path)) Log::Warning("The damaged save is kept as {}", Files::SetAside(path));
    unreadableSaves.erase(path);
}

// Shares the object it is given and does not copy it. The power level is worked out from the save
// as loaded; repairs and the currency listener wait for ExecuteSaveInitializer.
void GlobalStatsManager::LoadFromExternal(std::shared_ptr<PlayerSave> external) {
    Hub().playerSave = std::move(external);
    GetPlayerSave().OnLoad();
    CalculatePowerLevel();
}

void GlobalStatsManager::GenerateNewSaveData() {
    State& hub = Hub();
    // Done before the save is written, because OnSaveWritten stores HaveSaveKey and a later
    // clearing could wipe it.
    StoredSettingsUtils::ClearOurStoredSettings();
    hub.playerSave = std::make_shared<PlayerSave>();
    hub.playerSave->NewGame();
    // The waiting form is needed here, as the file is read back next. If the write failed, the
    // reading takes the text kept in unwrittenSaves.
    SaveLocalGame();
    // A new game is played from its file like any other.
    LoadFromPrefs();
    LoadingManager::GoToKvxLauncher();
}

void GlobalStatsManager::ExecuteSaveInitializer() {
    PlayerSave& save = GetPlayerSave();
    save.OnCurrencyChange.AddListener(&CalculatePowerLevel);
    save.UpdateFPSLimit();
    // The repair comes before the patrols are built and the listeners told, since both work from
    // the save's contents. An empty report means that nothing had to be mended; the configuration
    // can silence the popup, but not the log.
    if (const std::string report = SaveFixer::Fix(LoadedSave()); !report.empty()) {
        Log::Info("The save was repaired:\n{}", report);
        if (!GlobalConfiguration::IgnoreErrorHandling())
            PopupManager::Instance()->ShowRaw("SAVE FIXER", "Errors fixed:\n" + report, "Ok", "");
    }
    ForceRefreshPatrols();
    MusicManager::Instance().LoadVolumePrefs();
    // Worked out again although LoadFromExternal did so, because the repair may have changed what
    // the level is based on.
    CalculatePowerLevel();
    // Only now: a listener could not read a save that has yet to be repaired.
    OnChanceVelmarOrCurrencies().Invoke();
    Hub().onSaveInstalled.Trigger();
}

IEventRegister<>& GlobalStatsManager::OnSaveInstalled() { return Hub().onSaveInstalled; }

void GlobalStatsManager::SaveGame() { Hub().Save(); }

std::string GlobalStatsManager::SaveLocalGame() {
    const auto asked = Hub().Save();
    // The text is filled in on the writing thread, so it must not be read before this returns. The
    // wait also lets OnSaveWritten run, and the test below relies on the entry it leaves in
    // unwrittenSaves after a failure.
    Files::FinishWrites();
    if (!asked || Hub().unwrittenSaves.contains(asked->first)) return {};
    return *asked->second;
}

// Gives the path and a pointer to the text, which may still be empty when this returns. Gives
// nothing when no save is loaded, when one is being replaced, or when the file could not be
// opened.
std::optional<std::pair<std::string, std::shared_ptr<const std::string>>> GlobalStatsManager::State::Save() {
    Log::Info("[GlobalStatsManager] SaveLocalGame called");
    if (!playerSave || KvxHandler::IsReplacingSave()) return std::nullopt;

    std::string path = SaveFile::PathFor(SaveFile::CurrentProfileName());
    // Leaving here skips the cloud slot as well as the file.
    if (unopenableSaves.contains(path)) {
        Log::Warning("The game is not saved over {}, which it cannot open", path);
        return std::nullopt;
    }
    playerSave->UpdateLastUse();
    // Its values are taken here, so that it is the save as it is now; the text and the disk are left to the writing
    // thread.
    auto text = WriteSave(path, SaveFile::Snapshot(*playerSave));
    // Asked for without waiting for the disk, so a local write that fails later does not hold back
    // the cloud copy.
    if (const auto cloud = CloudSave::Instance())
        cloud->SaveSlot(playerSave, Bind(KvxHandler::Instance(), &KvxHandler::ShowCloudSaveConflict));
    return std::pair{std::move(path), std::move(text)};
}

// Queues the writing of a snapshot and returns the string that will receive its text. A damaged
// file is moved away first; if that fails, nothing is queued, and the failure is reported at once
// with the text kept in memory.
std::shared_ptr<const std::string> GlobalStatsManager::State::WriteSave(const std::string& path, Json save) {
    auto text = std::make_shared<std::string>();
    try {
        SetAsideIfUnreadable(path);
    } catch (const std::exception& error) {
        *text = save.Dump(true);
        OnSaveWritten(path, *text, "", error.what());
        return text;
    }
    // Shared between the two steps below: the first fills it, the second hands it on. It is
    // derived from the Dump(false) form of the save, not from the text that goes into the file.
    auto revision = std::make_shared<std::string>();
    // The first function works only on what it captured and does not touch the State, so the hub's
    // maps need no lock. The second brings the result back to the hub.
    Files::WorkLater(
        {path},
        [path, save = std::move(save), text, revision] {
            *text = save.Dump(true);
            *revision = SaveSync::RevisionOf(save.Dump(false));
            // A folder where the save should be is in the way like any damaged file.
            if (Files::IsFolder(path)) Files::SetAside(path);
            FileAdapter::SaveHasUTF8(path, *text);
        },
        [path, text, revision](const std::optional<std::string>& error) {
            // A write can finish when there is no State, and reporting its result must not create
            // one.
            if (State* hub = StaticIfMade<State>()) hub->OnSaveWritten(path, *text, *revision, error);
        });
    return text;
}

// Pairs the cloud's revision with that of the file as last read or written, not with the save in
// memory. Changes that have not reached the file are therefore not recorded as synced. A path with
// no known revision yields an empty one.
void GlobalStatsManager::RecordCloudSync(const std::string& cloudRevision) {
    const std::string profile = SaveFile::CurrentProfileName();
    SaveSync::Write(profile, {Hub().fileRevisions[SaveFile::PathFor(profile)], cloudRevision});
}

// Books the result of one write. The same message twice in a row is logged once: the first "disk
// full" differs from the empty entry and is logged, the second equals it and is not. A success
// erases the entry, so a later "disk full" is logged again.
void GlobalStatsManager::State::OnSaveWritten(const std::string& path, const std::string& text,
                                              const std::string& revision, const std::optional<std::string>& error) {
    if (error) {
        // Said once: the game plays on, and the cloud still gets every save.
        if (std::exchange(toldFailures[path], *error) != *error) Log::Error("The game could not be saved: {}", *error);
        // From here on ReadLocalSave uses this text in place of the file, until a write to the
        // path succeeds.
        unwrittenSaves[path] = text;
        // The player is told once a start: what is won from now on may not outlive the game.
        if (!std::exchange(hasToldUnsaved, true)) {
            PopupManager::Instance()->ShowComplex(
                {.titleKey = "save_failing_title", .description = Format(RosettaStone::GetText("save_failing_text"), path)});
        }
        return;
    }
    // The file is now the newest copy, so the text in memory must go, or the next reading would
    // bring back an older save.
    toldFailures.erase(path);
    unwrittenSaves.erase(path);
    fileRevisions[path] = revision;
    StoredSettings::SetInt(ZephonStoredSettingsKeys::HaveSaveKey, 1);
    StoredSettings::Save();
}

bool GlobalStatsManager::HaveDeclinedBundle() {
    return StoredSettings::GetInt(ZephonStoredSettingsKeys::HaveDeclinedBundleKey) == 1;
}

void GlobalStatsManager::SetHaveDeclinedBundle(bool declined) {
    StoredSettings::SetInt(ZephonStoredSettingsKeys::HaveDeclinedBundleKey, declined ? 1 : 0);
}

const std::vector<Ref<StageData>>& GlobalStatsManager::AllStages() {
    return CollectionsCache::StageDataCollecton()->StagesData();
}

const std::vector<Ref<AreaData>>& GlobalStatsManager::AllAreas() {
    return CollectionsCache::AreaDataCollecton()->AreasData();
}

const std::vector<Ref<CharacterSheet>>& GlobalStatsManager::AllCharacters() {
    return CollectionsCache::GetCharacterSheetCollection()->Characters();
}

const std::vector<Ref<MainQuestData>>& GlobalStatsManager::AllMainQuests() {
    return AllMainQuestsCollection()->MainQuests();
}

Ref<MainQuestDataCollection> GlobalStatsManager::AllMainQuestsCollection() {
    return CollectionsCache::MainQuestCollection();
}

const std::vector<FontEquivalency>& GlobalStatsManager::FontAssetCollections() {
    return CollectionsCache::GetFontAssetCollection()->Fonts();
}

Ref<GlobalCollections> GlobalStatsManager::GetGlobalCollections() { return Hub().globalCollections; }

Ref<StageData> GlobalStatsManager::SelectedStage() { return Hub().selectedStage; }

void GlobalStatsManager::SetSelectedStage(Ref<StageData> stage, bool keepPatrol) {
    Hub().selectedStage = stage;
    if (!keepPatrol) Hub().selectedPatrol = {};
}

Ref<PatrolConfig> GlobalStatsManager::SelectedPatrol() { return Hub().selectedPatrol; }

Ref<QuorinDungeonData> GlobalStatsManager::SelectedQuorinDungeon() { return Hub().selectedQuorinDungeon; }

int GlobalStatsManager::SelectedAreaIndex() { return Hub().selectedAreaIndex; }

// An index outside the collection makes at() throw. SelectArea stores its index unchecked, so a
// bad one shows up here.
Ref<AreaData> GlobalStatsManager::SelectedArea() { return AllAreas().at(SelectedAreaIndex()); }

void GlobalStatsManager::SelectArea(int index) {
    Hub().selectedAreaIndex = index;
    // There is no patrol list before ExecuteSaveInitializer has run, and an area may be chosen
    // without one.
    if (const auto patrols = Patrols()) patrols->SetArea(index);
}

Ref<CharacterSheet> GlobalStatsManager::SelectedCharacter() {
    return AllCharacters().at(GetPlayerSave().GetCharacterSaveList().SelectedCharacter);
}

// A locked character may be selected, but the last available one then stays put. Choosing unlocked
// 2 and then locked 5 leaves SelectedCharacter at 5 and LastAvailableSelectedCharacter at 2.
void GlobalStatsManager::UpdateSelectedCharacter(int index) {
    CharacterSaveList& characters = GetPlayerSave().GetCharacterSaveList();
    characters.SelectedCharacter = index;
    if (GetCharacterUnlocked(index)) characters.LastAvailableSelectedCharacter = index;
}

Ref<CharacterSheet> GlobalStatsManager::ReviveCharacter() {
    return AllCharacters().at(GetPlayerSave().GetCharacterSaveList().ReviveCharacter);
}

void GlobalStatsManager::UpdateReviveCharacter(int index) {
    GetPlayerSave().GetCharacterSaveList().ReviveCharacter = index;
}

bool GlobalStatsManager::HasRevived() { return Hub().hasRevived; }

void GlobalStatsManager::SetHasRevived(bool hasRevived) { Hub().hasRevived = hasRevived; }

ECutsceneAfterGame GlobalStatsManager::CutsceneAfterGame() { return Hub().cutsceneAfterGame; }

void GlobalStatsManager::SetCutsceneAfterGame(ECutsceneAfterGame cutscene) { Hub().cutsceneAfterGame = cutscene; }

PlayerRuntimeStats& GlobalStatsManager::PlayerStats() { return Hub().playerRuntimeStats; }

int GlobalStatsManager::GetStageIndex(Ref<StageData> stage) {
    // A negative result for a stage not in the list becomes 0, so callers cannot tell such a stage
    // from the first one.
    return std::max(ListSearch::IndexOf(AllStages(), stage), 0);
}

int GlobalStatsManager::GetCurrentStageId() { return GetStageIndex(SelectedStage()); }

int GlobalStatsManager::GetCurrentAreaId() { return ListSearch::IndexOf(AllAreas(), SelectedArea()); }

int GlobalStatsManager::GetAnalyticsCurrentLevelId() {
    // A stage must be selected, as it is used here without a test for null.
    return SelectedStage()->GameMode() == EGameMode::patrols ? GetCurrentAreaId() : GetCurrentStageId();
}

std::string GlobalStatsManager::GetMusicByArea() {
    // With no stage selected, the music follows the selected area. A patrol stage needs its patrol
    // still selected, so it must not be set through SetSelectedStage without keepPatrol, which
    // clears the patrol read below.
    const bool isPatrol = SelectedStage() && SelectedStage()->GameMode() == EGameMode::patrols;
    const Sound& sounds = *Sound::Instance();
    switch (isPatrol ? SelectedPatrol()->Area() : SelectedArea()->Area()) {
        case EArea::comet: return sounds.Area2Music;
        case EArea::star: return sounds.Area3Music;
        case EArea::satellite: return sounds.Area4Music;
        // Every area without a case of its own shares the first track.
        default: return sounds.Area1Music;
    }
}
