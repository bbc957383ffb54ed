#pragma once

#include <concepts>

#include "events/states/state_interfaces.h"

// How a derived state holds a state it reads. Made from a shared pointer it keeps that state alive, which lets
// operators nest; made from a reference it only watches, and reads as false or zero once the state is gone.
template <class Observer>
class StateLink {
public:
    StateLink() = default;
    template <std::derived_from<Observer> S>
    StateLink(S& state) : _state(Watch<const Observer>(state)) {}
    template <std::derived_from<Observer> S>
    StateLink(std::shared_ptr<S> state) : _owned(std::move(state)), _state(_owned) {}

    // Null when there is no state. For use within one call.
    const Observer* Get() const { return _state.lock().get(); }

    auto Value() const {
        const Observer* state = Get();
        return state ? state->Value() : decltype(state->Value())();
    }
    std::string ToString() const { return Get() ? Get()->ToString() : "NULL"; }

private:
    std::shared_ptr<const Observer> _owned;
    std::weak_ptr<const Observer> _state;
};

using BoolLink = StateLink<IBoolStateObserver>;
