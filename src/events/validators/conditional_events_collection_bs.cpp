/*
 * Ends a generation by turning its bool state false and puts a fresh one in its place.
 */
#include "events/validators/conditional_events_collection_bs.h"

ConditionalEventsCollectionBS::ConditionalEventsCollectionBS() { StartGeneration(); }

void ConditionalEventsCollectionBS::Void() {
    // A listener to the false state may destroy this object, and then no member may be touched any
    // more.
    const auto self = Watch(*this);
    SetFalse(*_currentValidation);
    if (self.expired()) return;
    StartGeneration();
    _onVoid.Trigger();
}

void ConditionalEventsCollectionBS::StartGeneration() {
    _currentValidation = std::make_shared<BoolState>(true);
    // Captures the state and not this, so old checks stay false after a new generation starts.
    _check = [state = _currentValidation] { return state->Value(); };
}
