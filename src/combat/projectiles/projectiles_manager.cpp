/*
 * Lends out projectiles from one pool per template and steps the shared bullet flights each frame.
 * Spawn takes a projectile from the pool, hooks its return to the end of its behaviour, and
 * activates it. The template is the key for both ways, so a projectile must go back under the one
 * it came from.
 */
#include "combat/projectiles/projectiles_manager.h"

#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/reflection/describe.h"

namespace {
// The size of a pool that is made on first use, with no InitializePool call before it.
constexpr int UnannouncedPoolSize = 3;

struct Current {
    Ref<ProjectilesManager> manager;
};
}  // namespace

REGISTER_TYPE(ProjectilesManager) {}

Ref<ProjectilesManager> ProjectilesManager::Instance() { return Static<Current>().manager; }

void ProjectilesManager::OnCreate() {
    // The first manager stays, and a later one removes its own object.
    if (Instance()) return Destroy(Owner());
    Static<Current>().manager = this;
}

void ProjectilesManager::Update() { _flights.Step(Time::Delta()); }

Ref<ProjectileBase> ProjectilesManager::Spawn(Ref<SceneObject> projectileTemplate) {
    const auto projectile = GetProjectile(projectileTemplate);
    projectile->onFinishBehaviour.AddListener(Bind(this, [this, projectileTemplate](Ref<ProjectileBase> finished) {
        ReleaseProjectile(projectileTemplate, finished);
    }));
    projectile->Owner().SetActive(true);
    return projectile;
}

void ProjectilesManager::InitializePool(Ref<SceneObject> projectileTemplate, int initialAmount) {
    if (_projectilePools.contains(projectileTemplate)) return;
    const auto generate = Bind(this, [this, projectileTemplate] { return GenerateNewProjectile(projectileTemplate); });
    // A negative amount counts as 0.
    std::vector<Ref<ProjectileBase>> projectiles(std::max(0, initialAmount));
    std::ranges::generate(projectiles, generate);
    _projectilePools.try_emplace(projectileTemplate, std::move(projectiles), generate);
}

Ref<ProjectileBase> ProjectilesManager::GetProjectile(Ref<SceneObject> projectileTemplate) {
    // Does nothing when the pool is there, and makes sure that the lookup below finds one.
    InitializePool(projectileTemplate, UnannouncedPoolSize);
    return _projectilePools.at(projectileTemplate).GetObject();
}

void ProjectilesManager::ReleaseProjectile(Ref<SceneObject> projectileTemplate, Ref<ProjectileBase> projectile) {
    SceneObject& object = projectile->Owner();
    object.SetActive(false);
    object.SetParent(Owner(), false);
    // Turning and scaling done during a flight must not carry over to the next. The position is
    // left alone, as a start is given its origin.
    object.SetLocalRotation(Quat(1, 0, 0, 0));
    object.SetLocalScale(Vec3(1));
    // Throws if the template has no pool.
    _projectilePools.at(projectileTemplate).ReleaseObject(projectile);
}

Ref<ProjectileBase> ProjectilesManager::GenerateNewProjectile(Ref<SceneObject> projectileTemplate) {
    const auto object = Instantiate(projectileTemplate, Owner());
    object->SetActive(false);
    return object->GetComponent<ProjectileBase>();
}
