#pragma once

#include "engine/core/statics.h"
#include "events/semaphores/fake_event.h"
#include "events/states/state_interfaces.h"

// A bool state that never changes, for whatever asks for a state where the answer is known.
template <bool Constant>
class ConstantBoolState final : public IBoolStateObserver {
public:
    static const IBoolStateObserver& Instance() { return Static<ConstantBoolState>(); }

    bool Value() const override { return Constant; }
    IEventRegister<bool>& OnChange() const override { return FakeEvent<bool>::Instance(); }
    IEventRegister<>& OnTrueState() const override { return FakeEvent<>::Instance(); }
    IEventRegister<>& OnFalseState() const override { return FakeEvent<>::Instance(); }
};

using TrueState = ConstantBoolState<true>;
using FalseState = ConstantBoolState<false>;
