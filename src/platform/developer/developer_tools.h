#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/wired_event.h"
#include "engine/input/controls.h"
#include "engine/scene/component.h"

class Button;
class CutsceneFlowchart;
class TutorialScreen;

// Plays one story flowchart again and again, half a second apart, with the input held. The right mouse button cuts a
// play short.
class FlowchartTester : public Component {
public:
    static void Describe(TypeInfo<FlowchartTester>& type);

    void StartTest();
    void EndTest();
    bool HasStarted() const { return _hasStarted; }
    Ref<CutsceneFlowchart> Flowchart() const { return _flowchartInstance; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    Routine RestartLater();

    Ref<SceneObject> _prefab;
    Ref<SceneObject> _parent;
    Ref<CutsceneFlowchart> _flowchartInstance;
    bool _hasStarted = false;
};

// Sets the frame rate, and keeps a smoothed frame time for whoever shows it.
class FPSDisplay : public Component {
public:
    static void Describe(TypeInfo<FPSDisplay>& type);

    void UpdateFPS();
    float deltaTime = 0;

private:
    void OnStart() override;
    void Update() override;

    std::array<int, 4> _fps{30, 60, 120, 1000};
    int _currentFPS = 1;
};

// A key of the developer tools, such as the one that saves a screenshot. Place it where the tools show, so that a
// player's build does not answer it.
class DeveloperKey : public Component {
public:
    static void Describe(TypeInfo<DeveloperKey>& type);

private:
    void Update() override;

    EKey _key = EKey::None;
    WiredEvent<> _onPressed;
};

// A text that collects debugging lines. Nothing in the game shows it.
class GUIDebug : public Component {
public:
    static void Describe(TypeInfo<GUIDebug>& type);

    static Ref<GUIDebug> Instance();
    static void Log(const std::string& message);
    const std::string& Text() const { return _debugString; }

private:
    std::string _debugString = "\n \n";
};

// The confirm button of the rate-us popup: it closes the popup and opens the game's page, whose address is a setting.
class RateUsBehaviour : public Component {
public:
    static void Describe(TypeInfo<RateUsBehaviour>& type);

    void RateUs();

private:
    void OnStart() override;

    Ref<TutorialScreen> _screen;
    Ref<Button> _confirm;
};

// Where the text import tool finds the online text sheet. The game does not read it.
class PowerShellLocalizerConfig : public Asset {
public:
    static void Describe(TypeInfo<PowerShellLocalizerConfig>& type);

    const std::string& SheetsUrl() const { return _sheetsUrl; }
    int NumColumns() const { return _numColumns; }
    int MaxTabsPerBatch() const { return _maxTabsPerBatch; }
    bool IgnoreFileDeletion() const { return _ignoreFileDeletion; }
    const std::vector<std::string>& Gids() const { return _gids; }

private:
    std::string _sheetsUrl;
    int _numColumns = 0;
    int _maxTabsPerBatch = 0;
    bool _ignoreFileDeletion = false;
    std::vector<std::string> _gids;
};

// A developer's list of assets to hand. The game does not read it.
class FavoriteList : public Asset {
public:
    static void Describe(TypeInfo<FavoriteList>& type);

    void RemoveObj(const Ref<Asset>& object) { std::erase(Favorites, object); }

    std::vector<Ref<Asset>> Favorites;
};
