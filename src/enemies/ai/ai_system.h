#pragma once

#include <vector>

#include "engine/scene/component.h"

class AIEntity;
class CharacterDataController;
class NavAgent;
class WeaponsController;

// The brain of every enemy but the bosses; a gameplay scene has one. Each frame it turns the enemies' aim to their
// shared target, the player or a decoy, and moves each one's state machine on:
//
//     idle --target near--> patrol --aggression full--> seekAndDestroy --melee, in range--> dash --> idle
//
// A patrolling enemy circles the target. A ranged one that attacks shows a tell, shoots and pauses, until its
// aggression is spent. The system also holds the share of speed that is taken from every enemy shot.
class AISystem : public Component {
public:
    static void Describe(TypeInfo<AISystem>& type);
    // The scene's system; the first one created wins.
    static Ref<AISystem> Instance();

    // An enemy's AIEntity calls these when it starts and when it dies.
    void AddEnemy(Ref<SceneObject> enemy);
    void RemoveEnemy(Ref<SceneObject> enemy);
    // Ends the activation delay of every registered enemy.
    void WakeUpAll();

    // For a new or revived player: starts the slow-down afresh from the equipped Quorins, and retargets.
    void SetPlayer(Ref<SceneObject> target);
    // For a decoy that comes or goes: every enemy patrols round the new target, and the slow-down stays.
    void Retarget(Ref<SceneObject> target);
    Ref<SceneObject> Target() const { return _player; }

    float ProjectileSpeedNerf() const { return _projectileSpeedNerf; }
    void IncreaseProjectileSpeedNerf(float amount);

private:
    // An enemy's components, looked up once.
    struct Enemy {
        Ref<SceneObject> transform;
        Ref<AIEntity> AI;
        Ref<NavAgent> Movement;
        Ref<WeaponsController> weaponsController;
        Ref<CharacterDataController> data;
    };

    void OnCreate() override;
    void Update() override;
    template <class Visit>
    void ForEachEnemy(Visit visit);
    void UpdateEnemy(const Enemy& enemy);

    void EnterIdle(const Enemy& enemy);
    void EnterPatrol(const Enemy& enemy);
    void EnterSeekAndDestroy(const Enemy& enemy);
    bool IsTargetWithin(const Enemy& enemy, float radius) const;
    void Patrol(const Enemy& enemy);
    void ManagePatrolPoint(const Enemy& enemy);
    Vec2 PickPatrolPoint(const Enemy& enemy) const;

    void SeekAndDestroy(const Enemy& enemy);
    void CloseInForDash(const Enemy& enemy);
    void AdvanceShot(const Enemy& enemy);
    void BeginAnticipation(const Enemy& enemy);
    void ShowTell(const Enemy& enemy);
    void BeginBeamCharge(const Enemy& enemy);
    void BeginShot(const Enemy& enemy);
    void BeginPauseAfterShot(const Enemy& enemy);
    void EndShotCycle(const Enemy& enemy);

    Ref<SceneObject> _player;
    float _projectileSpeedNerf = 0;
    // In the order of arrival, so that one seed gives one fight. A removed enemy leaves an empty record until the next
    // frame, which makes removal safe during a walk.
    std::vector<Enemy> _enemies;
};
