#pragma once

#include "events/states/bool_state.h"

// The base of read-only bool states that keep their value in a BoolState, which only they may write.
class BoolStateView : public IBoolStateObserver {
public:
    BoolStateView(const BoolStateView&) = delete;
    BoolStateView& operator=(const BoolStateView&) = delete;

    bool Value() const final { return _state->Value(); }
    IEventRegister<bool>& OnChange() const final { return _state->OnChange(); }
    IEventRegister<>& OnTrueState() const final { return _state->OnTrueState(); }
    IEventRegister<>& OnFalseState() const final { return _state->OnFalseState(); }

protected:
    BoolStateView() = default;

    const std::shared_ptr<BoolState> _state = std::make_shared<BoolState>(false);
};
