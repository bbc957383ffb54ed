#pragma once

#include "engine/core/wired_event.h"
#include "engine/scene/component.h"

// The base of a component that prepares its scene.
class SceneInitializerBase : public Component {
public:
    static void Describe(TypeInfo<SceneInitializerBase>& type);

    virtual void SceneInitializationRoutine() {}
};

// Starts the menu's music and the daily refreshes.
class MainMenuSceneInitializer : public SceneInitializerBase {
public:
    static void Describe(TypeInfo<MainMenuSceneInitializer>& type);

private:
    void OnStart() override;
};

// A place for a scene to wire what follows its own set-up. No scene has needed one so far.
class SceneLoader : public Component {
public:
    static void Describe(TypeInfo<SceneLoader>& type);

    void BeginInitializingSceneObjects() {}

    WiredEvent<> OnFinishedInitializingScene;
};
