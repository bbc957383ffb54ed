#include "events/states/bool_state.h"

#include "engine/reflection/describe.h"

REGISTER_TYPE(BoolState) { FIELD(_value); }

BoolState::BoolState(bool initialValue) : BasicValueState(initialValue) {}

void BoolState::Setter(bool value) {
    if (Same(_value, value)) return;
    // Chosen now: a change listener may write the state again, or destroy it.
    const Listener<> transition = (value ? _onTrue : _onFalse).AsListener();
    BasicValueState::Setter(value);
    transition->Trigger();
}

std::string BoolState::ToString() const { return "BS(" + TextOf(_value) + ")"; }
