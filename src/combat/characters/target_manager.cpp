/*
 * Picks whom a character aims at and keeps the direction and point of that aim. Each physics step
 * gathers the colliders in the auto-aim radius, sorts their characters by whether a shot could
 * reach them and whether they can be hurt, and aims at the closest of the better group. After a
 * while without a target the aim follows the last walking direction. OverrideTarget sets the aim
 * from outside, but the next step chooses again.
 */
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
// Above its feet: where one without a sheet is aimed at.
constexpr float ChestHeight = 0.5f;
}  // namespace

REGISTER_TYPE(TargetManager) {
    FIELD(_ownerData);
    FIELD(_autoAimRadius);
    FIELD(_possibleTargetLayers);
    FIELD(_visionBlockersLayer);
    FIELD(_shotRadius);
    FIELD(_onTargetChange);
    FIELD(_setTargetOrSelf);
    FIELD(_onChangeTargetVision);
    FIELD(_aimCenterRotation);
    FIELD(_timeToUnlockAim);
    METHOD(OnLoadCharacter);
    METHOD(SetMovementDirection);
}

// The wait starts as if already over, so the aim follows the walk from the first step and not only
// after a delay.
void TargetManager::OnCreate() { _timeSinceLastTarget = _timeToUnlockAim; }

void TargetManager::OnLoadCharacter(Ref<CharacterSheet> sheet) { _autoAimRadius = sheet->AutoAimRadius(); }

void TargetManager::SetMovementDirection(Vec3 direction) {
    // Slower movement is ignored, so a character that stops keeps aiming the way it last walked.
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

float TargetManager::HeightOf(const SceneObject& target) {
    const auto hub = target.GetComponent<CharacterDataController>();
    // With a sheet the aim goes as far above the character's position as its HitCollisionSize.
    // Without one, a target at height 2 is aimed at 2.5.
    return hub && hub->GetCharacterSheet() ? hub->GetCharacterSheet()->HitCollisionSize() : ChestHeight;
}

Vec3 TargetManager::AimPoint(const SceneObject& target) { return target.Position() + Vec3(0, HeightOf(target), 0); }

void TargetManager::AimAt(Ref<SceneObject> target) {
    _targetHeight = HeightOf(*target);
    _closestTarget = target;
    _targetPosition = AimPoint(*target);
    // Not normalised: its length is the distance from the aim's centre to the target.
    _targetDirection = _targetPosition - _aimCenterRotation->Position();
}

Vec3 TargetManager::CharacterCenter() const { return Owner().Position() + Vec3(0, _targetHeight, 0); }

Vec3 TargetManager::TargetPosition() const {
    return _closestTarget ? _targetPosition : _aimCenterRotation->Position() + _targetDirection;
}

void TargetManager::SetIsTargetOnSight(bool onSight) {
    // The exchange stores the new value and returns the old one, so listeners hear of changes only
    // and not of every step.
    if (std::exchange(_isTargetOnSight, onSight) != onSight) _onChangeTargetVision.Invoke(onSight);
}

Ref<SceneObject> TargetManager::FindClosestTarget(const std::vector<Ref<SceneObject>>& targets) const {
    const Vec2 center = ToVec2(CharacterCenter());
    Ref<SceneObject> closest;
    float least = 1e7f;
    for (const auto& target : targets) {
        const float distance = ZephonHelpers::GetDistance(center, target->Position2D());
        // On a tie the one found first stays. An empty list gives an empty result.
        if (distance >= least) continue;
        least = distance;
        closest = target;
    }
    return closest;
}

void TargetManager::FixedUpdate() {
    // While the aim is locked or the character is dead, the last target and direction stay as they
    // are and no event is raised.
    if (!_ownerData->CanMoveAim.Free() || !_ownerData->Stats()->Alive()) return;
    if (!_closestTarget || _targetsOnAreaCount == 0) {
        _timeSinceLastTarget += Time::Delta();
        // Until the time is up the aim holds its last direction, so a target that slips out of
        // sight for a moment does not swing it round.
        if (_timeSinceLastTarget >= _timeToUnlockAim) _targetDirection = _movementDirection;
    }

    _targetsOnAreaCount =
        Physics::CircleCast(ToVec2(CharacterCenter()), _autoAimRadius, {0, 1}, 0, _possibleTargetLayers, _targetsOnArea);
    if (_targetsOnAreaCount == 0) {
        _onTargetChange.Invoke({});
        _setTargetOrSelf.Invoke(Owner());
        return;
    }

    // One behind cover is not aimed at: every shot would hit the cover. With only such, the aim follows the walk.
    SortHits();
    // Those that cannot be hurt count only when nobody else can be shot: a protected enemy 2 units
    // away loses to a vulnerable one at 5.
    const auto& best = !_visibleTargets.empty() ? _visibleTargets : _invulnerableTargets;
    const Ref<SceneObject> chosen = _closestTarget = FindClosestTarget(best);
    SetIsTargetOnSight(static_cast<bool>(chosen));
    _onTargetChange.Invoke(chosen);
    _setTargetOrSelf.Invoke(chosen);
    if (!chosen) return;
    _timeSinceLastTarget = 0;
    AimAt(chosen);
}

// The sight runs the way the shots go, from the weapon to the point aimed at, so that what blocks them blocks it.
void TargetManager::SortHits() {
    _visibleTargets.clear();
    _invulnerableTargets.clear();

    const auto hurtboxes = CollisionSystem::Instance();
    const Vec2 muzzle = ToVec2(_aimCenterRotation->Position());
    // The buffer is reused from step to step, so entries beyond the count may be left over from an
    // earlier one.
    for (const CastHit& hit : std::span(_targetsOnArea).first(_targetsOnAreaCount)) {
        const auto hurtbox = hurtboxes->GetHitCollider(hit.collider);
        if (!hurtbox || !hurtbox->Data()) continue;

        SceneObject& character = hurtbox->Data()->Owner();
        if (!CanShoot(muzzle, ToVec2(AimPoint(character)))) continue;
        (hurtbox->Data()->CanTakeDamage.Free() ? _visibleTargets : _invulnerableTargets).push_back(character);
    }
}

// The shot's circle goes as far as it can without passing the point. What it starts inside lies against the body, and
// a shot begun at the weapon's tip has left it behind.
bool TargetManager::CanShoot(Vec2 muzzle, Vec2 point) const {
    // With the point 5 away and a radius of 0.2, the circle travels 4.8 and its front edge just
    // reaches the point, so a wall behind the target does not count.
    const float length = Distance(muzzle, point) - _shotRadius;
    if (length <= 0) return true;
    std::array<CastHit, 8> hits;
    const int count = Physics::CircleCast(muzzle, _shotRadius, point - muzzle, length, _visionBlockersLayer, hits);
    return std::ranges::none_of(std::span(hits).first(count), [](const CastHit& hit) { return hit.distance > 0; });
}
