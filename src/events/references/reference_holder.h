#pragma once

#include "events/event_validator.h"
#include "events/validators/func_bool_extentions.h"
#include "events/value_equality.h"

// An observable holder of one value, usually a pointer or a handle.
template <class T>
class IReferenceHolder {
public:
    virtual ~IReferenceHolder() = default;
    virtual T CurrentReference() const = 0;
    // After a change, with the new value and a validator that the next change voids.
    virtual IEventRegister<T, IEventValidator&>& OnReferenceSet() const = 0;
    // Before a change, with the value that leaves.
    virtual IEventRegister<T>& OnReferenceRemove() const = 0;
    virtual IEventValidator& Validator() const = 0;
    // An empty pointer or handle. One whose object was destroyed is not null, and a plain value never is.
    virtual bool IsNull() const = 0;
};

// Synchronize registers a handler (of nothing, the value, or the value and the validator) for a holder's arrivals, and
// calls it at once with the current value, whether it is valid or not.
inline namespace ReferenceHolderExtentions {

// Without `evenDefault`, the call at once is left out while the holder has no live value.
template <class T, Handler H>
void Synchronize(const IReferenceHolder<T>& holder, H handler, bool evenDefault = true) {
    const auto listener = ToListener(std::move(handler));
    holder.OnReferenceSet().Register(listener);
    const T current = holder.CurrentReference();
    if (!listener || !(evenDefault || SafeNotDefault(current))) return;
    if constexpr (requires { listener->Trigger(); }) {
        listener->Trigger();
    } else if constexpr (requires { listener->Trigger(current); }) {
        listener->Trigger(current);
    } else {
        listener->Trigger(current, holder.Validator());
    }
}

// Until `validation` fails. A template, or a lambda without captures would be taken for `evenDefault`.
template <class T, Handler H, std::invocable Validation>
void Synchronize(const IReferenceHolder<T>& holder, H handler, Validation validation) {
    Synchronize(holder, Conditional(std::move(handler), Check(std::move(validation))));
}

// Until any of the validators is voided.
template <class T, Handler H>
void Synchronize(const IReferenceHolder<T>& holder, H handler, const EventValidators& validators) {
    Synchronize(holder, std::move(handler),
                [checks = GetCurrentValidators(validators)] { return FuncBoolExtentions::And(checks); });
}

}  // namespace ReferenceHolderExtentions
