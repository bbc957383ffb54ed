/*
 * Each frame with a target, picks a spot at the stop distance on this character's side of it,
 * falls back to the target itself if a wall cuts that spot off, and sends the agent there.
 */
#include "enemies/ai/ai_movement_controller.h"

#include "engine/graphics/debug_draw.h"
#include "engine/navigation/nav_agent.h"
#include "engine/reflection/describe.h"
#include "progress/characters/character_sheet.h"
#include "progress/helpers/zephon_helpers.h"
#include "utils/debug/debug_utils.h"

REGISTER_TYPE(AIMovementController) {
    FIELD(_speed);
    FIELD(_acceleration);
    FIELD(_stopDistance);
    FIELD(_target);
    FIELD(_navigationAgent);
    FIELD(_wallMask);
    FIELD(_onMove);
    METHOD(OnLoadCharacter);
    METHOD(SetTarget);
    METHOD(SetTargetVision);
}

void AIMovementController::OnCreate() {
    _startPosition = Owner().Position();
    _navigationAgent->SetSpeed(_speed);
    _navigationAgent->SetAcceleration(_acceleration);
}

void AIMovementController::OnLoadCharacter(Ref<CharacterSheet> sheet) {
    _speed = sheet->MovementSpeed();
    _stopDistance = sheet->StopDistance();
}

void AIMovementController::SetTarget(Ref<SceneObject> target) {
    _target = target;
    // Sent once here, because Update does nothing without a target.
    if (!_target) _navigationAgent->SetDestination(ToVec2(_startPosition));
}

void AIMovementController::Update() {
    if (!_target) return;
    const Vec3 target = _target->Position();
    // With the target at (0, 0), this character at (10, 0) and a stop distance of 5, the spot is
    // (5, 0). From (2, 0) it is the same spot, so the character backs away.
    const Vec3 standOff = target + Normalized(Owner().Position() - target) * _stopDistance;
    // The view is tested from the target to the spot, not from this character.
    const bool isClear = ZephonHelpers::CanSeeTarget(ToVec2(target), ToVec2(standOff), _wallMask).Result;
    _targetPosition = isClear ? standOff : target;
    _navigationAgent->SetDestination(ToVec2(_targetPosition));
    _onMove.Invoke(_navigationAgent->Velocity());

    if (DebugDraw::IsVisible()) {
        DebugDraw::Line(Owner().Position(), _targetPosition);
        DebugUtils::Circle(_targetPosition, 0.2f, Color::White);
    }
}
