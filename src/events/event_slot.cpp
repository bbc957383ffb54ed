/*
 * Instantiates the slot forms that the header declares extern.
 */
#include "events/event_slot.h"

template class EventSlot<>;
template class EventSlot<bool>;
template class EventSlot<int>;
template class EventSlot<float>;
