/*
 * Ends a whole generation of checks at once by changing one shared number.
 */
#include "events/conditional_events_collection.h"

#include <limits>

void ConditionalEventsCollection::Void() {
    _currentValidationCheck = {};
    if (_validatorParity) *_validatorParity = (*_validatorParity + 1) % std::numeric_limits<int>::max();
    // Fired last, so a listener that asks for a check here gets one of the new generation.
    _onVoid.Trigger();
}

Check ConditionalEventsCollection::CurrentValidationCheck() const {
    if (!_validatorParity) _validatorParity = std::make_shared<int>(0);
    if (!_currentValidationCheck) {
        _currentValidationCheck = [live = _validatorParity, made = *_validatorParity] { return *live == made; };
    }
    return _currentValidationCheck;
}
