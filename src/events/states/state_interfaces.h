#pragma once

#include "events/event_validator.h"
#include "events/watchable.h"

// The interfaces that serve as virtual bases declare their destructors, which takes away their move assignment: a
// virtual base could be moved from twice.

// A value that announces its real changes. The new value is stored before any listener runs.
template <class T>
class IValueStateObserver : public virtual Watchable {
public:
    ~IValueStateObserver() override = default;
    virtual T Value() const = 0;
    T Get() const { return Value(); }
    virtual IEventRegister<T>& OnChange() const = 0;
};

template <class T>
class IValueStateSetter : public virtual Watchable {
public:
    ~IValueStateSetter() override = default;
    virtual void Setter(T value) = 0;
    void SetValue(T value) { Setter(std::move(value)); }
};

template <class T>
class INumericValueStateSetter : public virtual IValueStateSetter<T> {
public:
    virtual void Increment(T amount) = 0;
};

template <class T>
class IValueState : public virtual IValueStateObserver<T>, public virtual IValueStateSetter<T> {
public:
    ~IValueState() override = default;
};

template <class T>
class INumericValueState : public virtual IValueState<T>, public INumericValueStateSetter<T> {};

class IBoolStateObserver : public virtual IValueStateObserver<bool> {
public:
    virtual IEventRegister<>& OnTrueState() const = 0;
    virtual IEventRegister<>& OnFalseState() const = 0;
};

class IBoolState : public virtual IValueState<bool>, public IBoolStateObserver {};

inline namespace BoolStateExtention {

inline void SetTrue(IValueState<bool>& boolState) { boolState.Setter(true); }
inline void SetFalse(IValueState<bool>& boolState) { boolState.Setter(false); }
inline void Flip(IValueState<bool>& boolState) { boolState.Setter(!boolState.Value()); }

// Listens for the state turning `value`. With `triggerIfValid`, a state that holds it already calls the handler at
// once, valid or not.
template <Handler H>
void RegisterOn(const IBoolStateObserver& state, bool value, H evnt, bool triggerIfValid = true) {
    const Listener<> listener = ToListener(std::move(evnt));
    (value ? state.OnTrueState() : state.OnFalseState()).Register(listener);
    if (triggerIfValid && listener && state.Value() == value) listener->Trigger();
}

template <Handler H>
void RegisterOnTrue(const IBoolStateObserver& state, H evnt, bool triggerIfValid = true) {
    RegisterOn(state, true, std::move(evnt), triggerIfValid);
}

template <Handler H>
void RegisterOnFalse(const IBoolStateObserver& state, H evnt, bool triggerIfValid = true) {
    RegisterOn(state, false, std::move(evnt), triggerIfValid);
}

}  // namespace BoolStateExtention

inline namespace ValueStateExtention {

// Listens for changes and, if the handler is valid, calls it at once with the current value.
template <class T, Handler H>
void Synchronize(const IValueStateObserver<T>& state, H evnt) {
    const auto listener = ToListener(std::move(evnt));
    state.OnChange().Register(listener);
    if constexpr (requires { listener->Trigger(); }) {
        TriggerIfValid(listener);
    } else {
        TriggerIfValid(listener, state.Value());
    }
}

template <class T, Handler H>
void Synchronize(const IValueStateObserver<T>& state, H evnt, const IEventValidator& validation) {
    Synchronize(state, Validated(validation, std::move(evnt)));
}

// The target takes the source's value at once and follows it until the validator is voided or the target destroyed.
template <class T>
void Synchronize(const IValueStateObserver<T>& source, IValueStateSetter<T>& target,
                 const IEventValidator& validation) {
    Synchronize(source, Bind(&target, &IValueStateSetter<T>::Setter), validation);
}

}  // namespace ValueStateExtention
