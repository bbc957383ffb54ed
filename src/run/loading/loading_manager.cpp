/*
 * Carries a change of scene through the loading scene. A route writes its target into the shared
 * Routing and loads that scene, where this component starts to load the target beside it, holds
 * back its activation while the route waits, and hands over in OnSceneLoaded. The Routing is
 * static because it has to outlive the scene that asked for the change. Its two callbacks must be
 * set before a route starts, since the loading scene calls them.
 */
#include "run/loading/loading_manager.h"

#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/reflection/describe.h"
#include "engine/scene/scenes.h"
#include "progress/audio/sound.h"
#include "run/loading/scene_names.h"
#include "run/loot/global_loot_manager.h"

namespace {

constexpr const char* VelmarsJingleEventPath = "event:/Videos/Velmars Jingle";

void GoThroughLoadingScene(std::string scene, bool waits = false, Ref<StageData> stage = {}) {
    LoadingManager::Routing& route = LoadingManager::Route();
    // All three fields are written every time, so nothing of the previous route is left. A route
    // without a stage thereby clears NextStage, which GoToMenu goes by.
    route.NextScene = std::move(scene);
    route.NextStage = stage;
    route.IsWaiting = waits;
    Scenes::Load(EnumName(SceneNames::LoadingScene));
}

}  // namespace

REGISTER_TYPE(LoadingManager) {
    FIELD(Camera);
    FIELD(_jingleWaitingTime);
}

LoadingManager::Routing& LoadingManager::Route() { return Static<Routing>(); }

void LoadingManager::GoToGameplay(Ref<StageData> nextStage) {
    GoThroughLoadingScene(EnumName(SceneNames::Gameplay), false, nextStage);
}

void LoadingManager::GoToMenu() {
    // The stage of a patrol or a dungeon may have been destroyed, and still tells of a run.
    const bool withJingle = NextStage().IsEmpty();
    // A run leaves its stage in the Routing, so the way back from it has neither jingle nor wait.
    // After a route without a stage there are both.
    if (withJingle) Sound::PlaySound(VelmarsJingleEventPath);
    GoThroughLoadingScene(EnumName(SceneNames::MainMenu), withJingle);
}

void LoadingManager::GoToIntro(bool withJingle) {
    if (withJingle) Sound::PlaySound(VelmarsJingleEventPath);
    // Waits even when no jingle is played.
    GoThroughLoadingScene(EnumName(SceneNames::Intro), true);
}

void LoadingManager::GoToCredits() { GoThroughLoadingScene(EnumName(SceneNames::Credits)); }

void LoadingManager::GoToFakeEnding() { GoThroughLoadingScene(EnumName(SceneNames::Ending)); }

void LoadingManager::GoToEpilogue1() { GoThroughLoadingScene(EnumName(SceneNames::Epilogue_1)); }

void LoadingManager::GoToEpilogue2() { GoThroughLoadingScene(EnumName(SceneNames::Epilogue_2)); }

void LoadingManager::GoToSpecificScene(std::string sceneName) { GoThroughLoadingScene(std::move(sceneName)); }

void LoadingManager::GoToCloudConnection() { Scenes::Load(EnumName(SceneNames::CloudServicesSetup)); }

void LoadingManager::GoToKvxLauncher() { Scenes::Load(EnumName(SceneNames::KvxLauncher)); }

void LoadingManager::OnStart() {
    _sceneLoadAsyncOperation = Scenes::LoadAdditive(Route().NextScene);
    // Set in the same call that starts the load, so the target cannot appear before WatchProgress
    // allows it.
    _sceneLoadAsyncOperation->allowActivation = false;
    StartRoutine(WatchProgress());
    Scenes::OnLoaded().AddListener(Bind(this, &LoadingManager::OnSceneLoaded));
    GlobalLootManager::Initialize();
}

// The event belongs to no single scene, so a listener left on it would outlast this component.
void LoadingManager::OnDisable() { Scenes::OnLoaded().RemoveListener(Bind(this, &LoadingManager::OnSceneLoaded)); }

Routine LoadingManager::WatchProgress() {
    co_await NextFrame();
    for (float waited = 0; !_sceneLoadAsyncOperation->isDone;) {
        if (Route().IsWaiting) {
            // A paused game has no game time to wait for: the jingle's wait then runs on the real clock.
            waited += Approximately(Time::Scale(), 0) ? Time::UnscaledDelta() : Time::Delta();
            // The next pass then takes the other branch. The target loads during the wait, so the
            // two overlap: with a wait of 3 s and a load of 5 s, the wait adds nothing.
            if (waited >= _jingleWaitingTime) Route().IsWaiting = false;
        } else {
            // Before the target exists, so that nothing there takes this camera for the main one.
            Camera->SetActive(false);
            _sceneLoadAsyncOperation->allowActivation = true;
        }
        Route().OnProgress(_sceneLoadAsyncOperation->progress);
        co_await NextFrame();
    }
}

void LoadingManager::OnSceneLoaded(const std::string& scene) {
    // The target was loaded beside the loading scene, whose first root therefore has to be
    // switched off by hand. OnCompleted comes last because it may start to open the cover, and the
    // target must be the active scene by then.
    Scenes::Roots(EnumName(SceneNames::LoadingScene)).at(0)->SetActive(false);
    Scenes::SetActive(scene);
    Route().OnCompleted();
}
