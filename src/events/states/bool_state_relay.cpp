/*
 * Repeats the events of the current source. On a switch it announces a difference in value itself,
 * and only then subscribes to the new source.
 */
#include "events/states/bool_state_relay.h"

BoolStateRelay::~BoolStateRelay() { _events.Void(); }

void BoolStateRelay::ChangeSource(BoolLink newSource) {
    if (newSource.Get() == _currentSource.Get()) return;
    const bool before = Value();
    _events.Void();
    _currentSource = std::move(newSource);

    // Taken after the Void above, so that only a further Void, from a nested switch or the
    // destructor, makes it fail.
    const Check stillCurrent = _events.CurrentValidationCheck();
    if (const bool value = Value(); value != before) {
        // Held before _onChange fires, since a listener there may destroy the slots.
        const Listener<> transition = (value ? _onTrueState : _onFalseState).AsListener();
        _onChange.Trigger(value);
        transition->Trigger();
    }
    // A listener may have switched the source again, or destroyed the relay.
    if (!stillCurrent()) return;

    if (const auto* source = _currentSource.Get()) {
        source->OnChange().Register(Validated(_events, _onChange.AsListener()));
        source->OnTrueState().Register(Validated(_events, _onTrueState.AsListener()));
        source->OnFalseState().Register(Validated(_events, _onFalseState.AsListener()));
    }
}
