/*
 * Joins a validator's current check with an extra test, and gathers the checks of several
 * validators.
 */
#include "events/event_validator.h"

#include "engine/scene/scene_object.h"

inline namespace EventValidatorExtentions {

// The check shares ownership of act and so keeps it alive; a null act makes it always false.
Check CombinedCondition(const IEventValidator& validator, std::shared_ptr<const IValidatedObject> act) {
    return CombinedCondition(validator, Check([act] { return act && act->IsValid(); }));
}

Check CombinedCondition(const IEventValidator& validator, Ref<SceneObject> transform) {
    return CombinedCondition(validator, Check([transform] { return static_cast<bool>(transform); }));
}

Check CombinedCondition(const IEventValidator& validator, Check additionalCheck) {
    // The validator's check is taken now, not at each call; asking anew would pick up the next
    // generation's check after a void.
    return [additionalCheck, check = validator.CurrentValidationCheck()] { return additionalCheck() && check(); };
}

std::vector<Check> GetCurrentValidators(const EventValidators& validators) {
    std::vector<Check> checks;
    checks.reserve(validators.size());
    for (const IEventValidator& validator : validators) checks.push_back(validator.CurrentValidationCheck());
    return checks;
}

Listener<> ValidatedVoid(IVoidableEventValidator& validator) {
    return Validated(validator, Bind(&validator, &IVoidableEventValidator::Void));
}

}  // namespace EventValidatorExtentions
