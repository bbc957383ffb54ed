/*
 * Moves the camera in two steps a frame. Update puts it where it would stand without bounds,
 * measures the view and notes where each ray meets a bound; LateUpdate works out the next such
 * place, corrects it by those contacts and eases the camera there. The unbounded place is kept
 * apart from the shown one, so that the correction does not feed back into the rays.
 */
#include "combat/camera/camera_controller.h"

#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "engine/reflection/describe.h"

namespace {
enum BoundRay { Up = 8, Right, Down, Left };
// Which rays are half the view's width long; the others are half its height.
constexpr std::array<bool, CameraController::RayCount> IsAcross = {true,  true,  false, false, true,  true,
                                                                   false, false, false, true,  false, true};
constexpr float ClampSpeed = 15;
}  // namespace

REGISTER_TYPE(CameraController) {
    FIELD(_cam);
    FIELD(_target);
    FIELD(_height);
    FIELD(_useAcceleration);
    FIELD(_acceleration);
    FIELD(_cameraBoundLayerMask);
    FIELD(_rayOrigins);
    FIELD(_rayDirections);
}

void CameraController::OnStart() { _targetPosition = _realPosition = Owner().Position(); }

void CameraController::Update() {
    // The rays are cast from where the camera would be without any bounds.
    Owner().SetPosition(_targetPosition);
    _screenHeight = Distance(_cam->ViewportToWorldPoint({1, 1}), _cam->ViewportToWorldPoint({1, 0})) / 2;
    _screenWidth = Distance(_cam->ViewportToWorldPoint({0, 1}), _cam->ViewportToWorldPoint({1, 1})) / 2;
    // Both lists of rays need at least RayCount entries: at() throws past their end.
    for (size_t ray = 0; ray < RayCount; ++ray) {
        const CastHit hit = Physics::RayCast(_cam->ViewportToWorldPoint(_rayOrigins.at(ray)), _rayDirections.at(ray),
                                             IsAcross[ray] ? _screenWidth : _screenHeight, _cameraBoundLayerMask);
        _conctacPoints[ray] = hit ? std::optional(hit.point) : std::nullopt;
    }
}

void CameraController::LateUpdate() {
    const Vec3 wanted = _target->Position() + Vec3(0, 0, _height);
    _targetPosition = _useAcceleration ? Lerp(_targetPosition, wanted, Time::Delta() * _acceleration) : wanted;

    Vec2 inside = ToVec2(_targetPosition);
    // The middle must stay half a view short of the contact: one at x = 20 with a half width of 8
    // gives 12. Where both sides meet a bound the right one wins, as the upper one does below.
    if (_conctacPoints[Right]) {
        inside.x = _conctacPoints[Right]->x - _screenWidth;
    } else if (_conctacPoints[Left]) {
        inside.x = _conctacPoints[Left]->x + _screenWidth;
    }
    if (_conctacPoints[Up]) {
        inside.y = _conctacPoints[Up]->y - _screenHeight;
    } else if (_conctacPoints[Down]) {
        inside.y = _conctacPoints[Down]->y + _screenHeight;
    }
    // At 60 frames a second this goes 15 / 60, a quarter of what is left, each frame.
    _realPosition = ToVec3(Lerp(ToVec2(_realPosition), inside, Time::Delta() * ClampSpeed), _height);
    Owner().SetPosition(_realPosition);
}
