#pragma once

#include <vector>

#include "engine/core/wired_event.h"
#include "engine/scene/component.h"

class CameraPointController;
class CharacterDataController;
class LevelManager;
class SectionManager;
class StageData;

using EventStage = WiredEvent<Ref<StageData>>;

// Builds the level when the gameplay scene starts (sections, player, HUD, music) and decides how the run ends: a
// death leads to the one revive or to the lost screen, OnGameEnd after the last portal to the won screen.
class GameplaySceneInitializer : public Component {
public:
    // How far apart the sections are laid along x.
    static constexpr float SectionSpacing = 100;

    static void Describe(TypeInfo<GameplaySceneInitializer>& type);
    // Empty outside the gameplay scene.
    static Ref<GameplaySceneInitializer> Instance();

    // Both are empty until the scene has started.
    Ref<SceneObject> Player() const;
    Ref<CharacterDataController> PlayerData() const { return _playerData; }

    virtual void InitializePlayer();
    // Turns the player into the character chosen for the revive.
    void ChangeCharacterAndInitializePlayer();
    void Revive();

    Routine WaitSecondsToEndGame(float waitTime, bool playerWon);
    // Shows the end screen.
    void StartEndGame(bool playerWon);

    EventStage OnLevelLoad;

private:
    // Won lasts from the last portal until the end screen. Over is after that screen has come, or a quit.
    enum class Outcome { Open, Won, Over };

    void OnStart() override;

    void BeginLevel();
    void PlaceSections();
    void FollowPlayer();
    Routine WidenViewForBoss();
    void OnGameEnd();

    Ref<SceneObject> _endGamePrefab;
    Ref<SceneObject> _playerPrefab;
    Ref<LevelManager> _levelManager;
    Ref<CameraPointController> _camera;
    int _currentSection = 0;  // The one that the player starts in.

    std::vector<Ref<SectionManager>> _sections;
    Ref<CharacterDataController> _playerData;
    Outcome _outcome = Outcome::Open;
    // The first stage still locked when the run began, to tell a stage's first win from a replay.
    int _lockedAtStart = 0;
};
