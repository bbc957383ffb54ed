/*
 * Turns the stick's direction into the body's velocity each frame, unless pushes or a blocked
 * CanMove take over. The direction is kept between calls, so it acts until another is set. The
 * resulting velocity goes on to the target manager, whose aim can follow it.
 */
#include "combat/characters/character_movement_controller.h"

#include "combat/characters/character_data_controller.h"
#include "combat/characters/target_manager.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflection/describe.h"
#include "progress/characters/character_sheet.h"

namespace {
constexpr float MovingThreshold = 0.001f;
}

REGISTER_TYPE(CharacterMovementController) {
    FIELD(_data);
    FIELD(_rigidBody);
    FIELD(_target);
    FIELD(_movementDirection);
    FIELD(speedMultiplier);
    FIELD(_onMove);
    FIELD(_characterSpeed);
    FIELD(_dashForce);
    FIELD(_dashTime);
    METHOD(OnLoadCharacter);
    METHOD(SetMovementDirection);
    METHOD(SetSpeedMultiplier);
}

void CharacterMovementController::OnLoadCharacter(Ref<CharacterSheet> sheet) { _characterSpeed = sheet->MovementSpeed(); }

void CharacterMovementController::SetMovementDirection(Vec2 direction) {
    _movementDirection = direction;
    // A released stick leaves the last direction in place, so that Dash has somewhere to go from a
    // standstill.
    if (SqrLength(direction) >= 1e-10f) _lastValidMovementDirection = direction;
    UpdateMovementState();
}

void CharacterMovementController::UpdateMovementState() {
    const float length = Length(_movementDirection);
    _moving = _moving ? length > MovingThreshold : length >= MovingThreshold;
}

std::shared_ptr<PushData> CharacterMovementController::Dash() {
    return _push.Push(ToVec3(_lastValidMovementDirection), _dashForce, _dashTime);
}

Vec2 CharacterMovementController::Velocity() const { return _rigidBody->Velocity(); }

void CharacterMovementController::Update() {
    _push.Tick(Time::Delta());
    const bool walks = _data->CanMove.Free() && !_push.HavePushes();
    // Pushes replace the walk and do not add to it. With CanMove blocked and no pushes the sum is
    // zero, and the body stands still.
    _rigidBody->SetVelocity(walks ? _movementDirection * _characterSpeed * speedMultiplier : ToVec2(_push.PushForce()));
    if (_target) _target->SetMovementDirection(ToVec3(Velocity()));
    _onMove.Invoke(_movementDirection);
}
