/*
 * Drives the cloud scene from start to exit: essential services, connecting, synchronizing, then
 * the next scene. An error from connecting or synchronizing leads to LoadNextScene as well, so a
 * failed cloud does not hold the player back. If the configuration shows the clear-keys button, a
 * timed wait comes between connecting and synchronizing.
 */
#include "platform/services/start_cloud_services.h"

#include "engine/reflection/describe.h"
#include "engine/scene/scenes.h"
#include "platform/services/global_cloud_manager.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "progress/save/save_records.h"
#include "progress/services/services.h"
#include "run/loading/global_configuration.h"
#include "run/loading/global_loading_manager.h"
#include "run/loading/scene_names.h"
#include "shell/tutorials/tutorial_key.h"

namespace {

constexpr float ClearKeysSeconds = 3;

}  // namespace

REGISTER_TYPE(StartCloudServices) {
    FIELD(_clearKeysButton);
    METHOD(ClearKeys);
}

void StartCloudServices::OnStart() {
    Services::InitializeEssentialServices();
    if (_clearKeysButton) _clearKeysButton->SetActive(false);
    GlobalCloudManager::Instance().Connect(Bind(this, &StartCloudServices::HandleConnected),
                                           Bind(this, [this](const std::string&) { LoadNextScene(); }));
}

void StartCloudServices::HandleConnected() {
    if (!GlobalConfiguration::ShowClearCloudKeyButton()) return WaitForSync();
    ActivateClearKeysButton();
}

void StartCloudServices::ActivateClearKeysButton() {
    if (_clearKeysButton) _clearKeysButton->SetActive(true);
    // A second call starts the three seconds anew; without the stop, two waits would each go on to
    // synchronize.
    _waiting.Stop();
    _waiting = StartRoutine(WaitThenSync());
}

Routine StartCloudServices::WaitThenSync() {
    co_await Seconds(ClearKeysSeconds);
    WaitForSync();
}

// Leaves the wait running, so synchronizing still follows when it ends.
void StartCloudServices::ClearKeys() { GlobalCloudManager::Instance().RemoveAllKeys(); }

void StartCloudServices::WaitForSync() {
    if (_clearKeysButton) _clearKeysButton->SetActive(false);
    const auto next = Bind(this, &StartCloudServices::LoadNextScene);
    GlobalCloudManager::Instance().Synchronize(next, Bind(this, [this](const std::string&) { LoadNextScene(); }));
}

void StartCloudServices::LoadNextScene() {
    // The exchange returns the old value: the first call gets false and goes on, a later one gets
    // true and leaves.
    if (std::exchange(_leaving, true)) return;
    // Opened on its own, before anybody signed in: the launcher finds the save and goes on from there.
    if (!GlobalStatsManager::LoadedSave()) return Scenes::Load(EnumName(SceneNames::KvxLauncher));
    TutorialSave& tutorials = GlobalStatsManager::GetPlayerSave().Tutorials();
    const std::string intro = EnumName(ETutorialKey::initial_cutscene);
    // Both conditions are needed: with the intro still playable but level 3 the next locked one,
    // the menu opens.
    if (tutorials.CanPlay(intro) && GlobalStatsManager::GetNextLockedLevel(0) <= 1) {
        GlobalLoadingManager::Instance()->GoToIntro();
    } else {
        GlobalLoadingManager::Instance()->GoToMenu();
    }
    // Runs after either route, so a player whose progress led to the menu uses up the intro too.
    tutorials.Consume(intro);
}
