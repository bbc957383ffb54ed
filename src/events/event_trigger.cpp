/*
 * Names a listener by its dynamic type, unless a subclass overrides this.
 */
#include "events/event_trigger.h"

#include "events/text_of.h"

std::string IListener::ToString() const { return TypeName(typeid(*this)); }
