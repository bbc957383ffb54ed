#pragma once

#include <vector>

#include "enemies/power_ups/power_up_data.h"
#include "engine/core/wired_event.h"
#include "engine/scene/component.h"

class CameraPointController;
class CanvasGroup;
class CharacterDataController;
class EdgeArrowController;
class LevelLootManager;
class LootDropBehaviour;
class LootSystem;
class PortalController;
class PortalTrack;
class SectionManager;
class StageData;
class Tile;

// Leads the player through the sections of one level. It wakes each in turn, opens the portal when it is clear, moves
// the player on, and leaves the end chest in the last. In a Quorin dungeon it also deals the power-ups.
class LevelManager : public Component {
public:
    static void Describe(TypeInfo<LevelManager>& type);
    // Empty outside the gameplay scene.
    static Ref<LevelManager> Instance();

    void Initialize(Ref<SceneObject> player, std::vector<Ref<SectionManager>> sections);

    Ref<SceneObject> Player() const { return _player; }
    Ref<StageData> GetStageData() const { return _stageData; }
    void SetStageData(Ref<StageData> value) { _stageData = value; }
    bool IsQuorinDungeon() const;
    Ref<LevelLootManager> GetLevelLootManager() const { return _levelLootManager; }
    // Of the whole level, in the order of the sections.
    const std::vector<Ref<LootDropBehaviour>>& AllEnemies() const { return _allEnemies; }
    const std::vector<Ref<LootDropBehaviour>>& AllChests() const { return _allChests; }

    // Sections.

    // Equals SectionCount once the last portal has been entered.
    int CurrentSectionIndex() const { return _currentSectionIndex; }
    int SectionCount() const { return static_cast<int>(_sectionManagers.size()); }
    // The last one, after the last portal. Empty before Initialize.
    Ref<SectionManager> CurrentSection() const;
    // Of the current section.
    const std::vector<Ref<SceneObject>>& AliveEnemies() const;
    // The ground under a point of the current section; empty where there is none.
    Ref<Tile> GetTileNameAtPosition(Vec3 position) const;

    void ActivateCurrentSection();
    // A dying enemy calls this after its death event. A section without enemies calls it with none.
    virtual void OnEnemyDefeated(Ref<SceneObject> enemy);
    // Nothing, when a story stage is played again.
    void CreateEndGameChest(Vec3 lastEnemyPosition);

    // The portal, and the arrow that leads the player.

    Ref<PortalController> Portal() const { return _instantiatedPortal; }
    virtual void InstantiatePortal();
    // In a boss stage only this opens the portal.
    void ActivatePortalForBossDefeated();
    void OnPlayerEnterPortal();
    void SetArrowToTarget(Ref<SceneObject> target);
    void SetArrowToPortal();
    void SetArrowToPowerUpPickup();

    // The power-ups of a Quorin dungeon. Each tier is a deck.

    void RandomizePowerUps();
    // Deals the top card and puts it under the deck. Empty when the tier has none left.
    Ref<PowerUpData> GetRandomPowerUp(int tier);
    // Takes it out of its deck, unless it is stackable.
    void SelectPowerUp(Ref<PowerUpData> powerUp);
    void RemovePowerUp(Ref<PowerUpData> powerUp);

    // The HUD, for cutscenes.

    void HideUI(bool animate);
    void ShowUI(bool animate);

    WiredEvent<Ref<SceneObject>> EnemyDefeated;

private:
    void InitializeSections();
    void InitializeDungeonFloors();
    void OpenPortal();
    Routine CompleteLevel(Vec3 chestPosition);
    Routine PortalTransition();
    void FadeUI(bool shown, bool animate);

    Ref<CanvasGroup> _mainCanvasGroup;
    Ref<CameraPointController> _camera;
    Ref<LootSystem> _lootSystem;
    Ref<SceneObject> _portalModel;

    Ref<PortalTrack> _portalTrack;
    Ref<StageData> _stageData;
    Ref<EdgeArrowController> _edgeArrowController;
    std::vector<Ref<SectionManager>> _sectionManagers;
    Ref<SceneObject> _player;
    Ref<CharacterDataController> _playerData;
    Ref<PortalController> _instantiatedPortal;
    Ref<LevelLootManager> _levelLootManager;
    int _currentSectionIndex = 0;
    bool _isFighting = false;  // From the waking of a section until it is clear.
    std::vector<Ref<LootDropBehaviour>> _allEnemies;
    std::vector<Ref<LootDropBehaviour>> _allChests;
    std::vector<PowerUpTier> _runtimePowerUpTiers;
};
