#pragma once

#include "events/states/bool_state.h"

// A validator like ConditionalEventsCollection whose generations are bool states, so one can listen for the end of the
// current generation.
class ConditionalEventsCollectionBS final : public IVoidableEventValidator {
public:
    ConditionalEventsCollectionBS();
    ConditionalEventsCollectionBS(const ConditionalEventsCollectionBS&) = delete;
    ConditionalEventsCollectionBS& operator=(const ConditionalEventsCollectionBS&) = delete;

    // Turns the generation's state false, starts a new one, then fires OnVoid.
    void Void() override;
    Check CurrentValidationCheck() const override { return _check; }
    IEventRegister<>& OnVoid() const override { return _onVoid; }
    std::shared_ptr<const IBoolStateObserver> CurrentEventsValidation() const { return _currentValidation; }

private:
    void StartGeneration();

    std::shared_ptr<BoolState> _currentValidation;
    Check _check;
    mutable EventSlot<> _onVoid;
};
