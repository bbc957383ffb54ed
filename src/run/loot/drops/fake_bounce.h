#pragma once

#include "engine/scene/component.h"

// Hops its object up and down above its parent, so that a thing which slides over the floor seems to be thrown.
class FakeBounce : public Component {
public:
    static void Describe(TypeInfo<FakeBounce>& type);

    void SetMultiplier(float factor) { _bounceness *= factor; }
    // It comes to rest the next time that it touches the floor.
    void StopBounce() { _needToBounce = false; }

private:
    void OnCreate() override { _velocity = {0, _startForce}; }
    void Update() override;

    float _startForce = 5;
    float _bounceness = 0.5f;
    float _gravity = -1;

    Vec2 _velocity{0, 0};
    Vec2 _position{0, 0};
    bool _needToBounce = true;
    bool _shouldBounce = true;
};
