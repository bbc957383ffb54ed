#pragma once

#include "events/action_event_capsule.h"

// Light listeners that carry their own end. It is the slot that honours it: called directly, a voided or an expired one
// still fires.

// Valid until voided, and only while the handler inside is. Unlike Voidable it has no event.
template <class... A>
class VoidableEventTrigger final : public IEventTrigger<A...> {
public:
    template <Handler H>
    explicit VoidableEventTrigger(H trigger) : _trigger(ToListener(std::move(trigger))) {}

    void Void() { _voided = true; }
    bool IsValid() const override { return !_voided && _trigger && _trigger->IsValid(); }
    void Trigger(const A&... arguments) override { TriggerIfValid(_trigger, arguments...); }

private:
    Listener<A...> _trigger;
    bool _voided = false;
};

// Valid until it has fired. It seals after its callback, so a trigger from inside the callback fires it again.
template <class... A>
class SealedTrigger final : public IEventTrigger<A...> {
public:
    explicit SealedTrigger(Action<A...> callback) : _callback(std::move(callback)) {}

    bool IsValid() const override { return _valid; }
    void Trigger(const A&... arguments) override {
        if (_valid) _callback(arguments...);
        _valid = false;
    }

private:
    Action<A...> _callback;
    bool _valid = true;
};

class IExpirableTrigger {
public:
    virtual ~IExpirableTrigger() = default;
    virtual void Expire() = 0;
};

class BaseExpirableEvent : public IExpirableTrigger {
public:
    void Expire() final { _valid = false; }

protected:
    BaseExpirableEvent() = default;
    bool _valid = true;
};

// Valid until expired.
template <class... A>
class ExpirableTrigger final : public BaseExpirableEvent, public IEventTrigger<A...> {
public:
    explicit ExpirableTrigger(Action<A...> callback) : _callback(std::move(callback)) {}

    bool IsValid() const override { return _valid; }
    void Trigger(const A&... arguments) override { _callback(arguments...); }

private:
    Action<A...> _callback;
};
