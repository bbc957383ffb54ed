#pragma once

#include "engine/scene/component.h"

class Camera;

// Stretches its object to the screen's shape, as for a backdrop.
class ScaleWithScreenSize : public Component {
public:
    static void Describe(TypeInfo<ScaleWithScreenSize>& type);
    void UpdateScale();

private:
    void OnStart() override;
    void Update() override;

    Vec2 _scaleBase{1, 1};
    Vec2 _margin{0.1f, 0.1f};
    bool _onUpdate = false;
    bool _onStart = true;
};

// Gives its object the platform's standard scale, or a forced one, and has the organizers below it follow. The game
// uses its mobile sizes everywhere, so the two PC fields are only carried along.
class ScalePorting : public Component {
public:
    static constexpr float SIZE = 1;

    static void Describe(TypeInfo<ScalePorting>& type);
    float Size() const { return _forceMobileSize ? _forcedMobileSize : SIZE; }
    void UpdateScale();

private:
    void OnStart() override { UpdateScale(); }

    bool _forcePcSize = false;
    float _forcedPcSize = 0.6666666f;
    bool _forceMobileSize = false;
    float _forcedMobileSize = 1;
};

// Scales its object by the logarithm of its distance to the camera that was the main one at its creation. Set `_base`:
// the default has no logarithm, and the scale is then left alone.
class SizeOverDistance : public Component {
public:
    static void Describe(TypeInfo<SizeOverDistance>& type);

private:
    void OnCreate() override;
    void LateUpdate() override;

    float _multiplier = 1;
    float _base = 1;
    float _distance = 1;
    float _currentValue = 1;
    Ref<Camera> _mainCamera;
};
