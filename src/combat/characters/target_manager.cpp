#include "combat/characters/target_manager.h"

#include "combat/characters/character_data_controller.h"
#include "combat/damage/collision_system.h"
#include "combat/damage/hit_collider.h"
#include "combat/damage/stats_controller.h"
#include "engine/core/time.h"
#include "engine/reflection/describe.h"
#include "progress/characters/character_sheet.h"
#include "progress/helpers/zephon_helpers.h"

namespace {
// Above its feet: where a target is looked for, and where one without a sheet is aimed at.
constexpr float ChestHeight = 0.5f;
}  // namespace

REGISTER_TYPE(TargetManager) {
    FIELD(_ownerData);
    FIELD(_autoAimRadius);
    FIELD(_possibleTargetLayers);
    FIELD(_visionBlockersLayer);
    FIELD(_onTargetChange);
    FIELD(_setTargetOrSelf);
    FIELD(_onChangeTargetVision);
    FIELD(_aimCenterRotation);
    FIELD(_timeToUnlockAim);
    METHOD(OnLoadCharacter);
    METHOD(SetMovementDirection);
}

void TargetManager::OnCreate() { _timeSinceLastTarget = _timeToUnlockAim; }

void TargetManager::OnLoadCharacter(Ref<CharacterSheet> sheet) { _autoAimRadius = sheet->AutoAimRadius(); }

void TargetManager::SetMovementDirection(Vec3 direction) {
    if (Length(direction) > ZephonConstants::StandingStillSpeed) _movementDirection = direction;
}

void TargetManager::OverrideTarget(Ref<SceneObject> target) {
    if (!_ownerData->CanMoveAim.Free()) return;
    if (target) {
        AimAt(target);
    } else {
        _targetDirection = _movementDirection;
    }
}

void TargetManager::AimAt(Ref<SceneObject> target) {
    const auto hub = target->GetComponent<CharacterDataController>();
    _targetHeight = hub && hub->GetCharacterSheet() ? hub->GetCharacterSheet()->HitCollisionSize() : ChestHeight;
    _closestTarget = target;
    _targetPosition = target->Position() + Vec3(0, _targetHeight, 0);
    _targetDirection = _targetPosition - _aimCenterRotation->Position();
}

Vec3 TargetManager::CharacterCenter() const { return Owner().Position() + Vec3(0, _targetHeight, 0); }

Vec3 TargetManager::TargetPosition() const {
    return _closestTarget ? _targetPosition : _aimCenterRotation->Position() + _targetDirection;
}

void TargetManager::SetIsTargetOnSight(bool onSight) {
    if (std::exchange(_isTargetOnSight, onSight) != onSight) _onChangeTargetVision.Invoke(onSight);
}

Ref<SceneObject> TargetManager::FindClosestTarget(const std::vector<Ref<SceneObject>>& targets) const {
    const Vec2 center = ToVec2(CharacterCenter());
    Ref<SceneObject> closest;
    float least = 1e7f;
    for (const auto& target : targets) {
        const float distance = ZephonHelpers::GetDistance(center, target->Position2D());
        if (distance >= least) continue;
        least = distance;
        closest = target;
    }
    return closest;
}

void TargetManager::FixedUpdate() {
    if (!_ownerData->CanMoveAim.Free() || !_ownerData->Stats()->Alive()) return;
    if (!_closestTarget || _targetsOnAreaCount == 0) {
        _timeSinceLastTarget += Time::Delta();
        if (_timeSinceLastTarget >= _timeToUnlockAim) _targetDirection = _movementDirection;
    }

    _targetsOnAreaCount =
        Physics::CircleCast(ToVec2(CharacterCenter()), _autoAimRadius, {0, 1}, 0, _possibleTargetLayers, _targetsOnArea);
    if (_targetsOnAreaCount == 0) {
        _onTargetChange.Invoke({});
        _setTargetOrSelf.Invoke(Owner());
        return;
    }

    SortHits();
    const auto& best = !_visibleTargets.empty()        ? _visibleTargets
                       : !_invulnerableTargets.empty() ? _invulnerableTargets
                                                       : _hiddenTargets;
    const Ref<SceneObject> chosen = _closestTarget = FindClosestTarget(best);
    SetIsTargetOnSight(static_cast<bool>(chosen));
    _onTargetChange.Invoke(chosen);
    _setTargetOrSelf.Invoke(chosen);
    if (!chosen) return;
    _timeSinceLastTarget = 0;
    AimAt(chosen);
}

void TargetManager::SortHits() {
    _visibleTargets.clear();
    _hiddenTargets.clear();
    _invulnerableTargets.clear();

    const auto hurtboxes = CollisionSystem::Instance();
    const Vec2 eyes = ToVec2(CharacterCenter());
    for (const CastHit& hit : std::span(_targetsOnArea).first(_targetsOnAreaCount)) {
        const auto hurtbox = hurtboxes->GetHitCollider(hit.collider);
        if (!hurtbox || !hurtbox->Data()) continue;

        SceneObject& character = hurtbox->Data()->Owner();
        const Vec2 chest = character.Position2D() + Vec2(0, ChestHeight);
        if (!hurtbox->Data()->CanTakeDamage.Free()) {
            _invulnerableTargets.push_back(character);
        } else if (ZephonHelpers::CanSeeTarget(eyes, chest, _visionBlockersLayer, false).Result) {
            _visibleTargets.push_back(character);
        } else {
            _hiddenTargets.push_back(character);
        }
    }
}
