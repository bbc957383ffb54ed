#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/callback.h"

struct MethodInfo;
struct ValueType;

// A call that content has wired: { "target": "Light", "call": "Animator.Play", "with": "On" }.
struct WiredCall {
    ObjectId target;
    const MethodInfo* method = nullptr;
    // Used in place of the event's own arguments when set.
    std::shared_ptr<void> fixedArgument;

    void Invoke(const void* const* arguments) const;
};

// The wired half of a WiredEvent, which is the same for all argument types.
class WiredEventBase {
public:
    using Calls = std::shared_ptr<const std::vector<WiredCall>>;

    const Calls& WiredCalls() const { return _wired; }
    void SetWiredCalls(Calls calls) { _wired = std::move(calls); }

protected:
    Calls _wired;
};

// An event that content can wire to methods by name, and that code can listen to. Wired calls run first. A listener
// may be added twice, and a change made while the event fires counts from the next firing.
template <class... A>
class WiredEvent : public WiredEventBase {
public:
    void AddListener(Action<A...> listener) {
        auto listeners = LivingExcept({});
        listeners->push_back(std::move(listener));
        _listeners = std::move(listeners);
    }
    // Removes every code listener equal to this one.
    void RemoveListener(const Action<A...>& listener) { _listeners = LivingExcept(listener); }
    // Wired calls stay.
    void RemoveAllListeners() { _listeners.reset(); }

    void Invoke(Param<A>... args) const {
        const auto listeners = _listeners;
        if (const auto wired = _wired) {
            const void* const arguments[] = {&args..., nullptr};
            for (const WiredCall& call : *wired) call.Invoke(arguments);
        }
        if (!listeners) return;
        for (const auto& listener : *listeners) listener(args...);
    }

    static std::vector<const std::type_info*> ArgumentTypes() { return {&typeid(A)...}; }

private:
    using Listeners = std::vector<Action<A...>>;

    std::shared_ptr<Listeners> LivingExcept(const Action<A...>& unwanted) const {
        auto living = std::make_shared<Listeners>();
        if (!_listeners) return living;
        for (const auto& listener : *_listeners) {
            if (listener && listener != unwanted) living->push_back(listener);
        }
        return living;
    }

    // Never changed in place: a firing walks the list that it began with, and allocates nothing.
    std::shared_ptr<const Listeners> _listeners;
};
