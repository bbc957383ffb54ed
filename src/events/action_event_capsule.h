#pragma once

#include <utility>

#include "engine/core/callback.h"
#include "events/event_trigger.h"

// A condition, asked anew each time.
using Check = Callback<bool()>;

// A plain callback as a listener, valid while the callback has something to call. It equals every capsule of an equal
// callback, so a freshly made one unregisters it. A result is dropped.
template <class R, class... P>
class CallbackCapsule final : public IEventTrigger<detail::Argument<P>...> {
public:
    explicit CallbackCapsule(Callback<R(P...)> callback) : _callback(std::move(callback)) {}

    bool IsValid() const override { return static_cast<bool>(_callback); }
    void Trigger(const detail::Argument<P>&... arguments) override { _callback(arguments...); }
    bool Equals(const IListener& other) const override {
        const auto* capsule = dynamic_cast<const CallbackCapsule*>(&other);
        return capsule == this || (capsule && !_callback.IsEmpty() && _callback == capsule->_callback);
    }

private:
    Callback<R(P...)> _callback;
};

template <class... A>
using ActionEventCapsule = CallbackCapsule<void, A...>;

// Makes a listener of any handler: a listener, a Bind, a function or a lambda. The handler's parameters decide the
// listener's form. Every function of the library that takes a `Handler` goes through this.
template <class L>
std::shared_ptr<typename L::TriggerType> ToListener(std::shared_ptr<L> listener) {
    return listener;
}

template <class R, class... P>
Listener<detail::Argument<P>...> ToListener(Callback<R(P...)> callback) {
    return std::make_shared<CallbackCapsule<R, P...>>(std::move(callback));
}

template <class F>
requires std::is_function_v<std::remove_pointer_t<F>> || requires { &F::operator(); }
auto ToListener(F function) { return ToListener(Bind(std::move(function))); }

template <class H>
concept Handler = requires(H handler) {
    ToListener(std::move(handler));
};

// A handler that is a listener object already, with a validity of its own.
template <class H>
concept ListenerObject = requires {
    typename H::element_type::TriggerType;
};

inline namespace EventExtensions {

template <class L, class... A>
void TriggerIfValid(const std::shared_ptr<L>& listener, A&&... arguments) {
    if (listener && listener->IsValid()) listener->Trigger(std::forward<A>(arguments)...);
}

}  // namespace EventExtensions
