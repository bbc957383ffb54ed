#include "combat/camera/camera_point_controller.h"

#include <array>

#include "combat/camera/clear_view.h"
#include "combat/characters/target_manager.h"
#include "combat/damage/stats_controller.h"
#include "engine/core/time.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/reflection/describe.h"
#include "run/hud/screen_cover.h"

namespace {
constexpr float StickDistance = 0.1f;
constexpr float StickSpeed = 1000;
constexpr float CameraDepth = -10;
// What a character takes on the screen, standing on its place.
constexpr Vec2 CharacterSize(1, 1.3f);
constexpr std::array Widenings{1.f, 1.08f, 1.16f, 1.25f};

Rect BoxOn(Vec2 feet, Vec2 size) { return Rect::FromCorners(feet - Vec2(size.x / 2, size.y * 0.15f), feet + Vec2(size.x / 2, size.y * 0.85f)); }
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
    if (_CMcamera) {
        const auto [lean, widening] = ClearingLean(ToVec2(destination));
        const float step = std::clamp(_movementSpeed * Time::Delta(), 0.f, 1.f);
        _lean = Lerp(_lean, lean, step);
        _widening = Lerp(_widening, widening, step);
        _CMcamera->SetLean(_lean);
        _CMcamera->SetWidening(_widening);
    }
}

void CameraPointController::KeepInView(Ref<SceneObject> object, Vec2 size) {
    std::erase_if(_keptInView, [&](const Kept& kept) { return !kept.object || kept.object == object; });
    _keptInView.push_back({object, size});
}

std::pair<Vec2, float> CameraPointController::ClearingLean(Vec2 destination) const {
    const std::vector<Rect> covers = ScreenCover::Areas();
    if (covers.empty()) return {{0, 0}, 1};
    const Rect player = BoxOn(_mainTarget->Position2D(), CharacterSize);
    std::vector<Rect> kept{player};
    const auto isAlive = [](const SceneObject& object) {
        const auto stats = object.GetComponent<StatsController>();
        return !stats || stats->Alive();
    };
    for (const auto& [object, size] : _keptInView) {
        if (object && object->IsActive() && isAlive(*object)) kept.push_back(BoxOn(object->Position2D(), size));
    }
    if (_secondaryTarget && _secondaryTarget != _mainTarget && isAlive(*_secondaryTarget))
        kept.push_back(BoxOn(_secondaryTarget->Position2D(), CharacterSize));
    // Where leaning cannot clear it all, as with a big boss in one corner and the player in the other, the view opens a
    // little, as little as will do.
    ClearShift clearing;
    for (const float widening : Widenings) {
        clearing = ShiftClearOfCovers(_CMcamera->RestingView(destination, widening), _CMcamera->HalfView(widening),
                                      covers, kept, player);
        if (clearing.isClear) return {clearing.shift, widening};
    }
    return {clearing.shift, Widenings.back()};
}

void CameraPointController::TeleportToTarget() { StartRoutine(Teleport()); }

Routine CameraPointController::Teleport() {
    const Vec3 place = ToVec3(_mainTarget->Position2D(), CameraDepth);
    // What it leaned towards has been left behind.
    _secondaryTarget = {};
    _lean = {0, 0};
    _widening = 1;
    _CMcamera->SetLean(_lean);
    _CMcamera->SetWidening(_widening);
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
