#include "run/loot/drops/fake_bounce.h"

#include "engine/core/time.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(FakeBounce) {
    FIELD(_startForce);
    FIELD(_bounceness);
    FIELD(_gravity);
    METHOD(StopBounce);
}

void FakeBounce::Update() {
    // In a paused frame it would touch the floor again and again, and lose its speed.
    if (!_shouldBounce || Time::Delta() == 0) return;
    _velocity.y += _gravity * Time::Delta();
    _position += _velocity * Time::Delta();
    if (_position.y <= 0) {
        _position.y = 0;
        _velocity.y *= -_bounceness;
        _shouldBounce = _needToBounce;
    }
    Owner().SetLocalPosition(ToVec3(_position));
}
