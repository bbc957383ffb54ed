#pragma once

#include "events/event_slot.h"
#include "events/event_validator.h"

// The everyday validator. A component keeps one as a member, registers its handlers through Validated, and voids it
// when it is disabled or destroyed. That ends every subscription made so far; later ones last until the next void.
//
// Destroying the collection does not void it.
class ConditionalEventsCollection final : public IVoidableEventValidator {
public:
    ConditionalEventsCollection() = default;
    ConditionalEventsCollection(ConditionalEventsCollection&&) = default;
    ConditionalEventsCollection& operator=(ConditionalEventsCollection&&) = default;

    void Void() override;
    // One and the same check between two voids, which is what makes two Validated listeners of one handler equal.
    Check CurrentValidationCheck() const override;
    IEventRegister<>& OnVoid() const override { return _onVoid; }

private:
    // The generation number, shared with the checks, which may outlive the collection.
    mutable std::shared_ptr<int> _validatorParity;
    mutable Check _currentValidationCheck;
    mutable EventSlot<> _onVoid;
};
