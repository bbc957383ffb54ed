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
// What opening the view fully, by a whole, weighs against leaning it by one unit, and what is let off the weight of
// the opening aimed at now.
constexpr float OpeningCost = 12.5f;
constexpr float Stickiness = 1.5f;
// Units a second.
constexpr float MaxLeanSpeed = 6;
// How far, in units, the point may fall behind the player: a walk stays within it, an evade is held to it.
constexpr float Leash = 1;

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
    const Vec2 player = _mainTarget->Position2D();
    Vec2 pull(0, 0);
    if (_secondaryTarget) {
        _currentMovementSpeed = _movementSpeed;
        pull = (_secondaryTarget->Position2D() - player) * _targetAttractionForce;
    } else if (Distance(Owner().Position2D(), player) <= StickDistance) {
        _currentMovementSpeed = StickSpeed;
    }
    // The point trails the player and, on its own, the pull towards what the player aims at, both eased alike; only
    // the trail is on a leash, so that an evade does not leave the view behind to swing after it, while a new target
    // still draws the view over gently.
    const float step = _currentMovementSpeed * Time::Delta();
    Vec2 trail = Lerp(Owner().Position2D() - _pull, player, step);
    if (Distance(trail, player) > Leash) trail = player + Normalized(trail - player) * Leash;
    _pull = Lerp(_pull, pull, step);
    Owner().SetPosition(ToVec3(trail + _pull, Owner().Position().z));
    if (_CMcamera) {
        _aimed = ClearingLean(player + pull);
        const float step = std::clamp(_movementSpeed * Time::Delta(), 0.f, 1.f);
        // Eased, and never faster than a brisk walk, so that a lean that changes its mind pans instead of jumping.
        const Vec2 leaning = Lerp(_lean, _aimed.lean, step) - _lean;
        const float reach = MaxLeanSpeed * Time::Delta();
        _lean += Length(leaning) > reach ? Normalized(leaning) * reach : leaning;
        _widening = Lerp(_widening, _aimed.widening, step);
        _CMcamera->SetLean(_lean);
        _CMcamera->SetWidening(_widening);
    }
}

void CameraPointController::KeepInView(Ref<SceneObject> object, Vec2 size) { KeepInView(object, BoxOn({0, 0}, size)); }

void CameraPointController::KeepInView(Ref<SceneObject> object, Rect around, bool isWhole) {
    std::erase_if(_keptInView, [&](const Kept& kept) { return !kept.object || kept.object == object; });
    _keptInView.push_back({object, around, isWhole});
}

CameraPointController::Framing CameraPointController::ClearingLean(Vec2 destination) const {
    const std::vector<Rect> covers = ScreenCover::Areas();
    if (covers.empty()) return {};
    const Rect player = BoxOn(_mainTarget->Position2D(), CharacterSize);
    std::vector<KeptBox> kept{{player}};
    const auto isAlive = [](const SceneObject& object) {
        const auto stats = object.GetComponent<StatsController>();
        return !stats || stats->Alive();
    };
    for (const auto& [object, around, isWhole] : _keptInView) {
        if (object && object->IsActive() && isAlive(*object))
            kept.push_back({Rect::FromCorners(around.Min() + object->Position2D(), around.Max() + object->Position2D()), isWhole});
    }
    if (_secondaryTarget && _secondaryTarget != _mainTarget && isAlive(*_secondaryTarget))
        kept.push_back({BoxOn(_secondaryTarget->Position2D(), CharacterSize)});
    // Where leaning cannot clear it all, as with a big boss in one corner and the player in the other, the view opens a
    // little. Of the views that clear it all, the one nearest to the view aimed at so far wins, an opening of 8 %
    // weighing as much as a lean of one unit; the opening aimed at now is let off a little, so that the view does not
    // hop between two that are nearly as good as the boss walks. Only where no opening brings a boss in whole is it put
    // off the screen rather than cut by its edge; where nothing clears it all, the view opens as far as it goes.
    std::optional<Framing> best;
    const auto cost = [&](const Framing& framing) {
        return Length(framing.lean - _aimed.lean) + OpeningCost * (framing.widening - 1) -
               (framing.widening == _aimed.widening ? Stickiness : 0);
    };
    const auto isBetter = [&](const Framing& framing) {
        if (!best) return true;
        if (framing.leftOut != best->leftOut) return !framing.leftOut;
        return cost(framing) < cost(*best);
    };
    ClearShift clearing;
    for (const float widening : Widenings) {
        clearing = ShiftClearOfCovers(_CMcamera->RestingView(destination, widening), _CMcamera->HalfView(widening),
                                      covers, kept, player, _aimed.lean);
        const Framing framing{clearing.shift, widening, clearing.leftOut};
        if (clearing.isClear && isBetter(framing)) best = framing;
    }
    return best ? *best : Framing{clearing.shift, Widenings.back(), clearing.leftOut};
}

void CameraPointController::TeleportToTarget() { StartRoutine(Teleport()); }

Routine CameraPointController::Teleport() {
    const Vec3 place = ToVec3(_mainTarget->Position2D(), CameraDepth);
    // What it leaned towards has been left behind.
    _secondaryTarget = {};
    _pull = {0, 0};
    _lean = {0, 0};
    _widening = 1;
    _aimed = {};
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
