#pragma once

#include "engine/scene/component.h"
#include "events/event_slot.h"

// Passes on the two moments of the rank-up animation that the screen flashes between. Clips call its methods.
class QuorinUpgradeAnimationEvent : public Component {
public:
    static void Describe(TypeInfo<QuorinUpgradeAnimationEvent>& type);

    IEventRegister<>& OnStartBlink() { return _onStartBlink; }
    IEventRegister<>& OnEndBlink() { return _onEndBlink; }

    void StartBlink() { _onStartBlink.Trigger(); }
    void EndBlink() { _onEndBlink.Trigger(); }

private:
    EventSlot<> _onStartBlink;
    EventSlot<> _onEndBlink;
};
