#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "combat/weapons/player_runtime_stats.h"
#include "engine/core/ref.h"
#include "events/event_slot.h"
#include "events/states/number_states.h"
#include "progress/helpers/wired_events.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/stages/stage_types.h"

class GlobalCollections;
class Json;
class PatrolConfig;
class PatrolInstanceList;
class PlayerSave;
class PowerLevelBalance;
class QuorinDungeonData;
class StageData;

// What GlobalStatsManager holds. Only its own source files include this.
struct GlobalStatsManager::State {
    // Runs at the hub's first use. The services that it makes may already call back into the hub.
    void Initialize();
    // Selects a stage made for one patrol or dungeon, and lets the one before it go.
    void SelectBuiltStage(Ref<StageData> stage);
    // Writes the file and the cloud slot, as SaveGame does, and gives the file's path and the text asked of it, which
    // is there once the write is done; nothing when there is nothing to save.
    std::optional<std::pair<std::string, std::shared_ptr<const std::string>>> Save();
    // Asks the save to be made into text and written; OnSaveWritten hears how it went, on the game's thread.
    std::shared_ptr<const std::string> WriteSave(const std::string& path, Json save);
    // Logs a failure, and keeps the text to be read in place of the file.
    void OnSaveWritten(const std::string& path, const std::string& text, const std::string& revision,
                       const std::optional<std::string>& error);
    // Throws when the file has to be renamed and cannot be.
    void SetAsideIfUnreadable(const std::string& path);

    std::shared_ptr<PlayerSave> playerSave;
    Ref<GlobalCollections> globalCollections;
    Ref<PowerLevelBalance> powerLevelBalance;
    LongState powerLevel;
    WiredEventVoid onChanceVelmarOrCurrencies;
    EventSlot<> onSaveInstalled;
    std::shared_ptr<PatrolInstanceList> patrols;

    int selectedAreaIndex = 0;
    Ref<StageData> selectedStage;
    Ref<StageData> builtStage;
    Ref<PatrolConfig> selectedPatrol;
    Ref<QuorinDungeonData> selectedQuorinDungeon;
    ECutsceneAfterGame cutsceneAfterGame = ECutsceneAfterGame::none;
    bool hasRevived = false;
    PlayerRuntimeStats playerRuntimeStats;

    // The text of each save whose last write failed, by path. It is read in place of the file, so that a full disk
    // neither takes away what was played since launch nor sends the launcher round in circles making new games.
    std::unordered_map<std::string, std::string> unwrittenSaves;
    // Files that could not be read, and not yet be set aside either. They must not be overwritten.
    std::unordered_set<std::string> unreadableSaves;
    // The last failure told of each save that cannot be written: the same is not told at every save.
    std::unordered_map<std::string, std::string> toldFailures;
    // Saves that are there but could not be opened, for want of permission: not damaged, and not to be written over
    // until the player has chosen what to do.
    std::unordered_set<std::string> unopenableSaves;
    // Whether the player has been told, this start, that progress cannot be saved.
    bool hasToldUnsaved = false;
    // The revision of what each save's file holds, as far as this start has read or written it.
    std::unordered_map<std::string, std::string> fileRevisions;
};
