#pragma once

#include "events/event_slot.h"
#include "events/event_validator.h"

// Something that can be ended, once and for good.
class IVoidable {
public:
    virtual ~IVoidable() = default;
    virtual bool IsValid() const = 0;
    virtual void Void() = 0;
    virtual IEventRegister<>& OnVoid() const = 0;
};

// A listener that is valid until it is voided, and only while the handler inside is. It announces its end once.
template <class... A>
class Voidable : public IEventTrigger<A...>, public IVoidable {
public:
    template <Handler H>
    explicit Voidable(H callback) : _callback(ToListener(std::move(callback))) {}

    bool IsValid() const override { return !_void && _callback && _callback->IsValid(); }
    void Trigger(const A&... arguments) override {
        if (IsValid()) _callback->Trigger(arguments...);
    }
    void Void() final {
        if (!std::exchange(_void, true)) _onVoid.Trigger();
    }
    IEventRegister<>& OnVoid() const final { return _onVoid; }

protected:
    const Listener<A...> _callback;

private:
    bool _void = false;
    mutable EventSlot<> _onVoid;
};

// Voids itself and then fires, so not even its own handler can make it fire twice.
template <class... A>
class CallOnce : public Voidable<A...> {
public:
    using Voidable<A...>::Voidable;

    void Trigger(const A&... arguments) final {
        if (!this->IsValid()) return;
        const Listener<A...> callback = this->_callback;
        this->Void();
        callback->Trigger(arguments...);
    }
};

// A CallOnce that also needs a condition to hold.
class ValidatedCallOnce final : public CallOnce<> {
public:
    template <Handler H>
    ValidatedCallOnce(Check validation, H callback)
        : CallOnce(std::move(callback)), _validation(std::move(validation)) {}
    template <Handler H>
    ValidatedCallOnce(const IEventValidator& validator, H callback)
        : ValidatedCallOnce(validator.CurrentValidationCheck(), std::move(callback)) {}

    bool IsValid() const override { return CallOnce::IsValid() && _validation(); }

private:
    Check _validation;
};
