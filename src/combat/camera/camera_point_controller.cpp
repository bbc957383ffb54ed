#include "combat/camera/camera_point_controller.h"

#include "combat/characters/target_manager.h"
#include "engine/core/time.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/reflection/describe.h"

namespace {
constexpr float StickDistance = 0.1f;
constexpr float StickSpeed = 1000;
constexpr float CameraDepth = -10;
}  // namespace

REGISTER_TYPE(CameraPointController) {
    FIELD(_mainTarget);
    FIELD(_secondaryTarget);
    FIELD(_CMcamera);
    FIELD(_cameraTranforms);
    FIELD(_targetAttractionForce);
    FIELD(_movementSpeed);
    METHOD(SetTarget);
    METHOD(SetSecondaryTarget);
    METHOD(TeleportToTarget);
    METHOD(SetSize);
}

void CameraPointController::OnStart() { _currentMovementSpeed = _movementSpeed; }

void CameraPointController::SetTarget(Ref<SceneObject> target) {
    const auto lean = Bind(this, &CameraPointController::SetSecondaryTarget);
    const auto aimOf = [](Ref<SceneObject> object) { return object ? object->GetComponent<TargetManager>() : nullptr; };
    if (const auto aim = aimOf(_mainTarget)) aim->OnTargetOrSelf().RemoveListener(lean);
    _mainTarget = target;
    if (const auto aim = aimOf(_mainTarget)) aim->OnTargetOrSelf().AddListener(lean);
}

void CameraPointController::Update() {
    if (!_mainTarget) return;
    Vec3 destination = _mainTarget->Position();
    if (_secondaryTarget) {
        _currentMovementSpeed = _movementSpeed;
        destination = ToVec3(LerpUnclamped(ToVec2(destination), _secondaryTarget->Position2D(), _targetAttractionForce));
    } else if (Distance(Owner().Position2D(), ToVec2(destination)) <= StickDistance) {
        _currentMovementSpeed = StickSpeed;
    }
    Owner().SetPosition(Lerp(Owner().Position(), destination, _currentMovementSpeed * Time::Delta()));
}

void CameraPointController::TeleportToTarget() { StartRoutine(Teleport()); }

Routine CameraPointController::Teleport() {
    const Vec3 place = ToVec3(_mainTarget->Position2D(), CameraDepth);
    // What it leaned towards has been left behind.
    _secondaryTarget = {};
    _CMcamera->SetEnabled(false);
    for (const auto& object : _cameraTranforms) object->SetPosition(place);
    Owner().SetPosition(place);
    co_await NextFrame();
    _CMcamera->SetEnabled(true);
}

void CameraPointController::SetBounds(std::optional<Rect> bounds) {
    if (!_CMcamera) return;
    if (bounds) {
        _CMcamera->SetBounds(*bounds);
    } else {
        _CMcamera->ClearBounds();
    }
}

void CameraPointController::SetSize(float size) {
    _lensRoutine.Stop();
    _lensRoutine = StartRoutine(OpenLens(size));
}

Routine CameraPointController::OpenLens(float size) {
    while (_CMcamera->LensSize() < size) {
        const float lens = Lerp(_CMcamera->LensSize(), size, Time::Delta() * _movementSpeed);
        // By halves it would never arrive.
        _CMcamera->SetLensSize(size - lens < 0.001f ? size : lens);
        co_await NextFrame();
    }
}
