#pragma once

#include "events/event_slot.h"
#include "events/event_validator.h"

// A validator with a single generation: after Void every check is false, also those asked for later.
class LifetimeEventValidator final : public IEventValidator {
public:
    LifetimeEventValidator() = default;
    LifetimeEventValidator(const LifetimeEventValidator&) = delete;
    LifetimeEventValidator& operator=(const LifetimeEventValidator&) = delete;

    // Fires OnVoid every time.
    void Void() {
        *_alive = false;
        _onVoid.Trigger();
    }
    Check CurrentValidationCheck() const override {
        return [alive = _alive] { return *alive; };
    }
    IEventRegister<>& OnVoid() const override { return _onVoid; }

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    mutable EventSlot<> _onVoid;
};
