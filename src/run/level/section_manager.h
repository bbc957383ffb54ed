#pragma once

#include <optional>
#include <vector>

#include "engine/core/wired_event.h"
#include "engine/scene/component.h"

class CharacterDataController;
class CharacterSheet;
class ChestSpawnPoint;
class CutsceneTrigger;
class EnemySpawnPoint;
class InteractionBehaviour;
class Tilemap;

// One room of a level. It makes all its chests and enemies when the level starts, wakes the enemies when the player
// arrives, and counts them down. It is a child of its template's root, and finds the spawn points and the floor
// anywhere under that root; a boss and its life bar are the root's own children. See docs/rooms.md.
class SectionManager : public Component {
public:
    static void Describe(TypeInfo<SectionManager>& type);

    void Initialize();
    // As a floor of a Quorin dungeon; `index` counts within the tier.
    void Initialize(int index, int currentTier, float healthMultiplier);
    void ActivateSection();
    void EnemyDead(Ref<SceneObject> enemy);

    // The portal that leads here has another look.
    bool IsChallenge() const { return _isChallenge; }
    Vec3 PlayerStartPosition() const { return _playerStartPosition->Position(); }
    Vec3 PortalSpawnPosition() const { return _portalSpawnPosition->Position(); }
    const std::vector<Ref<EnemySpawnPoint>>& EnemySpawnPoints() const { return _enemySpawnPoints; }
    const std::vector<Ref<ChestSpawnPoint>>& ChestSpawnPoints() const { return _chestSpawnPoints; }
    const std::vector<Ref<Tilemap>>& GroundTilemaps() const { return _groundTilemaps; }
    // The rectangle of the section's rooms in the world; empty when it has none.
    std::optional<Rect> Bounds() const;

    // Bosses join both lists when the section is activated.
    const std::vector<Ref<CharacterDataController>>& Enemies() const { return _enemies; }
    const std::vector<Ref<SceneObject>>& AliveEnemies() const { return _aliveEnemies; }
    const std::vector<Ref<SceneObject>>& Chests() const { return _chests; }
    // The template to leave where the last enemy falls.
    void SetPowerUpPickUp(Ref<SceneObject> pickUp) { _powerUpPickUp = pickUp; }

    // The cutscene that plays when the player takes the portal, which then waits for its end.
    Ref<CutsceneTrigger> EndCutscene() const { return _endCutsceneTrigger; }
    void SetEndCutscene(Ref<CutsceneTrigger> value) { _endCutsceneTrigger = value; }
    // Lets the end cutscene, if there is one, play when the player uses the portal.
    void SubcribeCutsceneTriggerToEnterPortalEvent(Ref<InteractionBehaviour> portal);

    WiredEvent<> OnSectionStart;
    WiredEvent<> OnEnemiesDefeated;

private:
    using EnemyList = std::vector<Ref<CharacterSheet>>;

    void CollectParts();
    void SpawnChests();
    void SpawnEnemies(const EnemySpawnPoint& point, const EnemyList& sheets);
    void WakeEnemies();
    void WakeBosses();
    void WakeChests();
    void CountAsAlive(Ref<CharacterDataController> enemy);

    bool _isChallenge = false;
    Ref<SceneObject> _chestModel;
    Ref<SceneObject> _powerUpPickUp;
    Ref<SceneObject> _playerStartPosition;
    Ref<SceneObject> _portalSpawnPosition;

    std::vector<Ref<EnemySpawnPoint>> _enemySpawnPoints;
    std::vector<Ref<ChestSpawnPoint>> _chestSpawnPoints;
    std::vector<Ref<Tilemap>> _groundTilemaps;
    std::vector<Ref<CharacterDataController>> _enemies;
    std::vector<Ref<SceneObject>> _aliveEnemies;
    std::vector<Ref<SceneObject>> _chests;
    Ref<CutsceneTrigger> _endCutsceneTrigger;
};
