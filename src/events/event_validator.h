#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "events/conditional_event_listener.h"
#include "events/event_register.h"
#include "events/watchable.h"

class SceneObject;

// Ends many subscriptions at once: it hands out a check that holds until it is voided.
class IEventValidator : public virtual Watchable {
public:
    virtual Check CurrentValidationCheck() const = 0;
    virtual IEventRegister<>& OnVoid() const = 0;
};

class IVoidableEventValidator : public IEventValidator {
public:
    virtual void Void() = 0;
};

using EventValidators = std::vector<std::reference_wrapper<const IEventValidator>>;

inline namespace EventValidatorExtentions {

// A new check: the extra test (the listener is valid, the object exists, the check holds), then the validator's check.
Check CombinedCondition(const IEventValidator& validator, std::shared_ptr<const IValidatedObject> act);
Check CombinedCondition(const IEventValidator& validator, Ref<SceneObject> transform);
Check CombinedCondition(const IEventValidator& validator, Check additionalCheck);

std::vector<Check> GetCurrentValidators(const EventValidators& validators);

// The handler as a listener that lasts until the validator's next void:
//
//     loot.Register(Validated(_events, Bind(this, &Hud::OnLoot)));
template <Handler H>
auto Validated(const IEventValidator& validator, H act) {
    if constexpr (ListenerObject<H>) {
        return Conditional(act, CombinedCondition(validator, act));
    } else {
        return Conditional(std::move(act), validator.CurrentValidationCheck());
    }
}

// The same, also ending when a scene object is destroyed or a check fails. Such a listener equals only itself.
template <Handler H, class ObjectOrCheck>
auto Validated(const IEventValidator& validator, H act, ObjectOrCheck&& extra) {
    return Conditional(std::move(act), CombinedCondition(validator, std::forward<ObjectOrCheck>(extra)));
}

// A listener that voids the validator, and so works once.
Listener<> ValidatedVoid(IVoidableEventValidator& validator);

}  // namespace EventValidatorExtentions
