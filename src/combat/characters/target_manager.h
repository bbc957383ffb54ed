#pragma once

#include <array>
#include <vector>

#include "engine/core/wired_event.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

class CharacterDataController;
class CharacterSheet;

// Gives a character its aim. It looks for the nearest character that it can see and hurt (or, failing that, the
// nearest it can see but not hurt yet), and with nobody to aim at it follows the way the character walks. What stops
// shots hides a character from it. An enemy's mind overrides the target instead.
class TargetManager : public Component {
public:
    static void Describe(TypeInfo<TargetManager>& type);

    void OnLoadCharacter(Ref<CharacterSheet> sheet);
    // One too short to have a direction is ignored.
    void SetMovementDirection(Vec3 direction);
    // With no target, aims the way the character walks.
    void OverrideTarget(Ref<SceneObject> target);

    Vec3 CharacterCenter() const;
    // The middle of the target or, without one, a point in the direction of aim.
    Vec3 TargetPosition() const;
    // From the weapon's pivot; not a unit vector.
    Vec3 TargetDirection() const { return _targetDirection; }
    const Ref<SceneObject>& ClosestTarget() const { return _closestTarget; }
    bool IsTargetOnSight() const { return _isTargetOnSight; }
    void SetIsTargetOnSight(bool onSight);
    // Raised after every search, with the target or with nothing.
    WiredEvent<Ref<SceneObject>>& OnTargetChanged() { return _onTargetChange; }
    // The same, but with the character itself when nothing at all is in range.
    WiredEvent<Ref<SceneObject>>& OnTargetOrSelf() { return _setTargetOrSelf; }
    WiredEvent<bool>& OnChangeTargetVision() { return _onChangeTargetVision; }

    // Of two equally near, the earlier.
    Ref<SceneObject> FindClosestTarget(const std::vector<Ref<SceneObject>>& targets) const;

private:
    void OnCreate() override;
    void FixedUpdate() override;

    void SortHits();
    // Whether a shot from the muzzle would reach the point before anything that stops it.
    bool CanShoot(Vec2 muzzle, Vec2 point) const;
    // How high above its feet a character is aimed at, and the point itself.
    static float HeightOf(const SceneObject& target);
    static Vec3 AimPoint(const SceneObject& target);
    void AimAt(Ref<SceneObject> target);

    Ref<CharacterDataController> _ownerData;
    float _autoAimRadius = 0;
    LayerMask _possibleTargetLayers;
    LayerMask _visionBlockersLayer;
    // As wide as a shot: a line of sight as thin as a ray slips past a wall's corner that the shots hit.
    float _shotRadius = 0;
    WiredEvent<Ref<SceneObject>> _onTargetChange;
    WiredEvent<Ref<SceneObject>> _setTargetOrSelf;
    WiredEvent<bool> _onChangeTargetVision;
    Ref<SceneObject> _aimCenterRotation;
    float _timeToUnlockAim = 0.5f;

    std::array<CastHit, 50> _targetsOnArea;
    int _targetsOnAreaCount = 0;
    std::vector<Ref<SceneObject>> _visibleTargets;
    std::vector<Ref<SceneObject>> _invulnerableTargets;
    Ref<SceneObject> _closestTarget;
    Vec3 _targetPosition{};
    float _targetHeight = 0;
    bool _isTargetOnSight = false;
    Vec3 _targetDirection{1, 0, 0};
    Vec3 _movementDirection{1, 0, 0};
    float _timeSinceLastTarget = 0;
};
