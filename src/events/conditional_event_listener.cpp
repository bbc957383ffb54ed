/*
 * Settles validity and equality for conditional listeners from the condition and the inner
 * listener together.
 */
#include "events/conditional_event_listener.h"

BaseConditionalEventListener::BaseConditionalEventListener(std::shared_ptr<IListener> evnt, Check condition)
    : _condition(std::move(condition)), _evnt(std::move(evnt)) {}

BaseConditionalEventListener::~BaseConditionalEventListener() = default;

bool BaseConditionalEventListener::Holds() const { return _condition() && _evnt && _evnt->IsValid(); }

bool BaseConditionalEventListener::SameAs(const BaseConditionalEventListener* other) const {
    if (other == this) return true;
    // Without an inner listener or a condition there is nothing to compare, so such a listener
    // equals only itself.
    if (!other || !_evnt || !other->_evnt || !_condition) return false;
    return _condition == other->_condition && _evnt->Equals(*other->_evnt);
}
