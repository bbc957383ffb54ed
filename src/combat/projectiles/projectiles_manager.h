#pragma once

#include <unordered_map>

#include "combat/projectiles/projectile_base.h"
#include "combat/projectiles/shot_flights.h"
#include "progress/helpers/object_pool.h"

// Keeps a pool of projectiles for each template, so that shooting makes no new objects. A fighting scene has one, on an
// object that is neither turned nor scaled: projectiles stay its children while they fly.
//
//     ProjectilesManager::Instance()->Spawn(bullet)->StartBehaviour(damage, muzzle, aim, nullptr, true);
class ProjectilesManager : public Component {
public:
    static void Describe(TypeInfo<ProjectilesManager>& type);
    static Ref<ProjectilesManager> Instance();

    // An active projectile, ready to be started, that returns to its pool by itself when it stops.
    Ref<ProjectileBase> Spawn(Ref<SceneObject> projectileTemplate);

    // Does nothing for a template that has a pool already.
    void InitializePool(Ref<SceneObject> projectileTemplate, int initialAmount);
    // The two halves of Spawn. The projectile comes inactive.
    Ref<ProjectileBase> GetProjectile(Ref<SceneObject> projectileTemplate);
    void ReleaseProjectile(Ref<SceneObject> projectileTemplate, Ref<ProjectileBase> projectile);

    // The ordinary bullets in flight, moved here once a frame.
    ShotFlights& Flights() { return _flights; }

private:
    void OnCreate() override;
    void Update() override;
    Ref<ProjectileBase> GenerateNewProjectile(Ref<SceneObject> projectileTemplate);

    std::unordered_map<Ref<SceneObject>, ObjectPool<Ref<ProjectileBase>>> _projectilePools;
    ShotFlights _flights;
};
