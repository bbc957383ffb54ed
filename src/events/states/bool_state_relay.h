#pragma once

#include "events/conditional_events_collection.h"
#include "events/states/state_link.h"

// A bool state that repeats another. The source can be switched while the listeners stay; without one it is false.
class BoolStateRelay final : public IBoolStateObserver {
public:
    BoolStateRelay() = default;
    ~BoolStateRelay() override;

    // Fires as for any change when the new source's value differs from the old one's.
    void ChangeSource(BoolLink newSource);

    bool Value() const override { return _currentSource.Value(); }
    IEventRegister<bool>& OnChange() const override { return _onChange; }
    IEventRegister<>& OnTrueState() const override { return _onTrueState; }
    IEventRegister<>& OnFalseState() const override { return _onFalseState; }
    std::string ToString() const override { return "BSR(" + _currentSource.ToString() + ")"; }

private:
    BoolLink _currentSource;
    ConditionalEventsCollection _events;
    mutable EventSlot<bool> _onChange;
    mutable EventSlot<> _onTrueState;
    mutable EventSlot<> _onFalseState;
};
