#pragma once

#include "engine/scene/component.h"

class Animator;
class NavAgent;

// Tells an enemy's animator how fast its agent is walking.
class EnemyMovementController : public Component {
public:
    static void Describe(TypeInfo<EnemyMovementController>& type);

private:
    void Update() override;

    Ref<NavAgent> _navigationAgent;
    Ref<Animator> _animator;
};
