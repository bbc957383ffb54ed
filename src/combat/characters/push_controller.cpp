/*
 * Keeps the shoves acting on a character, drops each when its time is up and sums the rest into
 * one velocity.
 */
#include "combat/characters/push_controller.h"

namespace {
constexpr float StopPushTolerance = 0.1f;
}

// A push of 0.5 s ticked by 0.2 s still acts at 0.4 and ends at 0.6.
bool PushData::Valid() const { return _lifetime <= _directForceTime && Length(_currentForce) >= StopPushTolerance; }

std::shared_ptr<PushData> PushController::Push(Vec3 direction, float force, float directForceTime) {
    return _pushes.emplace_back(std::make_shared<PushData>(direction, force, directForceTime));
}

void PushController::Tick(float seconds) {
    // Backwards and by index, since whoever hears of an end may push again.
    for (size_t index = _pushes.size(); index-- > 0;) {
        // This copy keeps the push alive past the erase, until its listeners have been told.
        const auto push = _pushes[index];
        push->Tick(seconds);
        if (push->Valid()) continue;
        _pushes.erase(_pushes.begin() + index);
        push->OnPushEnd.Invoke();
    }
}

Vec3 PushController::PushForce() const {
    Vec3 sum{0, 0, 0};
    for (const auto& push : _pushes) sum += push->CurrentForce();
    return sum;
}
