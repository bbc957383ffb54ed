#pragma once

#include "engine/core/wired_event.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

class CharacterSheet;
class NavAgent;

// Follows a target at a distance, without the AISystem. Where a wall stands between the target and that spot, it
// walks right up to the target instead.
class AIMovementController : public Component {
public:
    static void Describe(TypeInfo<AIMovementController>& type);

    void OnLoadCharacter(Ref<CharacterSheet> sheet);
    Ref<SceneObject> Target() const { return _target; }
    // With no target it walks back to where it was created.
    void SetTarget(Ref<SceneObject> target);
    void SetTargetVision(bool isOnSight) { _isTargetOnSight = isOnSight; }

private:
    void OnCreate() override;
    void Update() override;

    float _speed = 2;
    float _acceleration = 100;
    float _stopDistance = 5;
    Ref<SceneObject> _target;
    Ref<NavAgent> _navigationAgent;
    LayerMask _wallMask;
    // Raised each frame with the agent's velocity.
    WiredEvent<Vec2> _onMove;

    bool _isTargetOnSight = false;
    Vec3 _targetPosition{};
    Vec3 _startPosition{};
};
