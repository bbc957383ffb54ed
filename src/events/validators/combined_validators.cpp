/*
 * Combines several watched validators into one, leaving out those that are gone each time it
 * gathers them.
 */
#include "events/validators/combined_validators.h"

#include "events/validators/func_bool_extentions.h"

CombinedValidators::CombinedValidators(const EventValidators& validators) {
    for (const IEventValidator& validator : validators) _validators.push_back(Watch(validator));
}

Check CombinedValidators::CurrentValidationCheck() const {
    // The checks are gathered once, at this call. With no validator left the list is empty and And
    // answers true.
    return [checks = GetCurrentValidators(Remaining())] { return FuncBoolExtentions::And(checks); };
}

IEventRegister<>& CombinedValidators::OnVoid() const {
    if (!_onVoid) {
        _onVoid = std::make_shared<EventSlot<>>();
        // The same slot listens to each validator, so voiding any one of them fires it.
        for (const IEventValidator& validator : Remaining()) validator.OnVoid().Register(_onVoid);
    }
    return *_onVoid;
}

EventValidators CombinedValidators::Remaining() const {
    // The references are good for the current call only, as locking a watched validator does not
    // keep it alive.
    EventValidators remaining;
    for (const auto& watched : _validators) {
        if (const auto validator = watched.lock()) remaining.push_back(*validator);
    }
    return remaining;
}
