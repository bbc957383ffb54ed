#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

class Camera;

// A follow camera that stands alone, for a scene without a virtual camera. It feels its way with twelve rays, and
// the last four (up, right, down and left) keep its view inside the bounds that they meet.
class CameraController : public Component {
public:
    static constexpr size_t RayCount = 12;
    static void Describe(TypeInfo<CameraController>& type);

private:
    void OnStart() override;
    void Update() override;
    void LateUpdate() override;

    Ref<Camera> _cam;
    Ref<SceneObject> _target;
    float _height = -10;
    bool _useAcceleration = false;
    float _acceleration = 0;
    LayerMask _cameraBoundLayerMask;
    std::vector<Vec2> _rayOrigins;  // In the viewport.
    std::vector<Vec2> _rayDirections;

    std::array<std::optional<Vec2>, RayCount> _conctacPoints;
    float _screenHeight = 0;  // Half of it, in units.
    float _screenWidth = 0;
    Vec3 _targetPosition{};
    Vec3 _realPosition{};
};
