#pragma once

#include "engine/system/publisher/publisher.h"
#include "events/event_slot.h"

// Turns the notices of the publisher's platform into event slots. It listens from its first use on.
class KvxEventRelay {
public:
    static KvxEventRelay& Instance();
    void Initialize();

    // The platform's overlay opened, or closed.
    IEventRegister<>& OnLumoraUIVisibleEventRegister() { return _onLumoraUIVisibleEvent; }
    IEventRegister<>& OnLumoraUIHiddenEventRegister() { return _onLumoraUIHiddenEvent; }
    // The answer to every user check, and every switch of profile.
    IEventRegister<PublisherState>& OnUserStateChangeEventRegister() { return _onUserStateChangeEvent; }

private:
    class EventConsumer;

    EventSlot<> _onLumoraUIVisibleEvent;
    EventSlot<> _onLumoraUIHiddenEvent;
    EventSlot<PublisherState> _onUserStateChangeEvent;
};
