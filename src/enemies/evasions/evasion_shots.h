#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

class Collider;
class ProjectileBase;
class SceneObject;

// What the evasions that throw shots, or catch them, have in common.
namespace EvasionShots {

// A shot of the player's side that owes nothing to weapons, elements or power-ups.
void Launch(Ref<SceneObject> projectile, Vec2 origin, Vec2 direction, float damage, float range);

// The enemy's shot that a collider belongs to; empty for anything else.
Ref<ProjectileBase> EnemyShotOf(Collider& collider);

}  // namespace EvasionShots
