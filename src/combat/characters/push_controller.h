#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/wired_event.h"

// One shove, such as a dash. It acts with its full force for its time and then ends at once.
class PushData {
public:
    PushData(Vec3 direction, float force, float directForceTime)
        : _currentForce(Normalized(direction) * force), _directForceTime(directForceTime) {}

    void Tick(float seconds) { _lifetime += seconds; }
    Vec3 CurrentForce() const { return _currentForce; }
    bool Valid() const;

    // Raised once.
    WiredEvent<> OnPushEnd;

private:
    Vec3 _currentForce;
    float _directForceTime;
    float _lifetime = 0;
};

// The pushes that are acting on a character. Their forces add up to a velocity.
class PushController {
public:
    std::shared_ptr<PushData> Push(Vec3 direction, float force, float directForceTime);
    void Tick(float seconds);

    bool HavePushes() const { return !_pushes.empty(); }
    Vec3 PushForce() const;

private:
    std::vector<std::shared_ptr<PushData>> _pushes;  // The oldest first.
};
