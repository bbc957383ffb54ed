/*
 * Shows the loaded save as JSON and repairs it on request, and runs the scene around that screen.
 * OnEnable takes the loaded save into `_save` and resets the containers; ShowSave and Fix then
 * work on that pointer, so they need OnEnable to have run. Both are routines, because they wait
 * between changes to the screen.
 */
#include "platform/saves/fix_save_screen.h"

#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "progress/audio/music_manager.h"
#include "progress/audio/sound.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/hub/local_save.h"
#include "progress/save/player_save.h"
#include "progress/save/save_file.h"
#include "progress/save/save_fixer.h"
#include "progress/services/services.h"
#include "run/loading/global_loading_manager.h"

namespace {

// Enough for the biggest save.
constexpr size_t MostCharacters = 500000;

}  // namespace

REGISTER_TYPE(FixSaveScreen) {
    FIELD(ShowSaveButton);
    FIELD(SaveJsonContainer);
    FIELD(SaveLoadedContainer);
    FIELD(SaveJson);
    FIELD(LoadingSaveContainer);
    FIELD(FixButton);
    FIELD(WhatWasFixedContainer);
    FIELD(WhatWasFixed);
}

void FixSaveScreen::OnStart() {
    FixButton->OnClick().AddListener(Bind(this, &FixSaveScreen::Fix));
    ShowSaveButton->OnClick().AddListener(Bind(this, &FixSaveScreen::ShowSave));
}

void FixSaveScreen::OnEnable() {
    EnsureLocalSave();
    _save = GlobalStatsManager::LoadedSave();
    FixButton->Owner().SetActive(true);
    SaveLoadedContainer->SetActive(true);
    SaveJsonContainer->SetActive(false);
    LoadingSaveContainer->SetActive(false);
    WhatWasFixedContainer->SetActive(false);
}

void FixSaveScreen::ShowSave() { StartRoutine(ShowingSave()); }

Routine FixSaveScreen::ShowingSave() {
    std::string json = SaveFile::ToJson(*_save, true);
    // Cuts the text for display only: of 600000 characters the first 500000 are kept, and the save
    // itself is not changed.
    if (json.size() > MostCharacters) json.resize(MostCharacters);
    SaveLoadedContainer->SetActive(false);
    LoadingSaveContainer->SetActive(true);
    // Setting a very long text can hold up the frame, so the loading container gets a frame to
    // appear first.
    co_await NextFrame();
    SaveJson->SetText(json);
    co_await NextFrame();
    LoadingSaveContainer->SetActive(false);
    SaveJsonContainer->SetActive(true);
}

void FixSaveScreen::Fix() { StartRoutine(Fixing()); }

Routine FixSaveScreen::Fixing() {
    // The repair works on the save itself and returns a text of what it changed, which is empty
    // when it changed nothing.
    const std::string report = SaveFixer::Fix(_save);
    WhatWasFixed->SetText(report.empty() ? "Your save had nothing to fix" : report);
    // Must follow the repair, or the mended state would not be what is saved.
    GlobalStatsManager::SaveGame();
    co_await Seconds(1);
    FixButton->Owner().SetActive(false);
    WhatWasFixedContainer->SetActive(true);
}

REGISTER_TYPE(SaveManagerScreen) { FIELD(CloseButton); }

void SaveManagerScreen::OnCreate() { EnsureLocalSave(); }

void SaveManagerScreen::OnStart() {
    MusicManager::Instance().PlayMusic(Sound::Instance()->BossMusic);
    CloseButton->OnClick().AddListener([] { GlobalLoadingManager::Instance()->GoToMenu(); });
    Services::InitializeAllServices();
}
