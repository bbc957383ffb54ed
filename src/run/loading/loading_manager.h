#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

struct SceneLoad;
class StageData;

// Runs the loading scene: it loads the target beside itself, holds it back while the jingle plays, and then steps
// aside. Its static steps say where to go; all but the launcher's are for GlobalLoadingManager to call.
class LoadingManager : public Component {
public:
    static void Describe(TypeInfo<LoadingManager>& type);

    // What one route leaves for the loading scene, and for the next route.
    struct Routing {
        std::string NextScene;
        Ref<StageData> NextStage;
        Action<float> OnProgress;
        Action<> OnCompleted;
        // The target is held back while this is set.
        bool IsWaiting = false;
    };
    static Routing& Route();
    // The stage of the run being started or played; empty after any other route.
    static Ref<StageData> NextStage() { return Route().NextStage; }

    static void GoToGameplay(Ref<StageData> nextStage);
    // With the jingle, unless the player comes from a run.
    static void GoToMenu();
    static void GoToIntro(bool withJingle);
    static void GoToCredits();
    static void GoToFakeEnding();
    static void GoToEpilogue1();
    static void GoToEpilogue2();
    static void GoToSpecificScene(std::string sceneName);

    // These two go directly, without the loading scene.
    static void GoToCloudConnection();
    static void GoToKvxLauncher();

private:
    void OnStart() override;
    void OnDisable() override;

    Routine WatchProgress();
    void OnSceneLoaded(const std::string& scene);

    Ref<SceneObject> Camera;
    float _jingleWaitingTime = 0;

    std::shared_ptr<SceneLoad> _sceneLoadAsyncOperation;
};
