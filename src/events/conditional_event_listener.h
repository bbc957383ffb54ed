#pragma once

#include "events/action_event_capsule.h"

// The part of a conditional listener that does not depend on the event's arguments.
class BaseConditionalEventListener {
protected:
    BaseConditionalEventListener(std::shared_ptr<IListener> evnt, Check condition);
    ~BaseConditionalEventListener();

    bool Holds() const;
    bool SameAs(const BaseConditionalEventListener* other) const;

    Check _condition;
    std::shared_ptr<IListener> _evnt;
};

// A listener that is valid while a condition holds and the listener inside is valid. The condition decides whether the
// subscription still exists, not whether one event is delivered: a slot that finds it false drops the listener for
// good.
template <class... A>
class ConditionalEventListener final : public IEventTrigger<A...>, private BaseConditionalEventListener {
public:
    template <Handler H>
    ConditionalEventListener(H evnt, Check condition)
        : BaseConditionalEventListener(Listener<A...>(ToListener(std::move(evnt))), std::move(condition)) {}

    bool IsValid() const override { return Holds(); }
    // Asks nothing: whoever calls has asked IsValid.
    void Trigger(const A&... arguments) override {
        if (_evnt) static_cast<IEventTrigger<A...>&>(*_evnt).Trigger(arguments...);
    }
    bool Equals(const IListener& other) const override {
        return SameAs(dynamic_cast<const ConditionalEventListener*>(&other));
    }
};

namespace detail {
template <class... A>
Listener<A...> MakeConditional(Listener<A...> listener, Check condition) {
    return std::make_shared<ConditionalEventListener<A...>>(std::move(listener), std::move(condition));
}
}  // namespace detail

// The handler as a ConditionalEventListener of its own form.
template <Handler H>
auto Conditional(H handler, Check condition) {
    return detail::MakeConditional(ToListener(std::move(handler)), std::move(condition));
}
