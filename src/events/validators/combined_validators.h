#pragma once

#include "events/event_slot.h"
#include "events/event_validator.h"

// Holds while all of several validators hold, and is voided with any of them. It only watches them: one that is gone
// can never be voided again, so it no longer counts.
class CombinedValidators final : public IEventValidator {
public:
    explicit CombinedValidators(const EventValidators& validators);

    Check CurrentValidationCheck() const override;
    // Subscribes to the validators when it is first asked for.
    IEventRegister<>& OnVoid() const override;

private:
    EventValidators Remaining() const;

    std::vector<std::weak_ptr<const IEventValidator>> _validators;
    mutable std::shared_ptr<EventSlot<>> _onVoid;
};
