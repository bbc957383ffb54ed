/*
 * Hands the publisher a receiver that passes each of its three notices to the matching event slot
 * of the shared relay.
 */
#include "platform/sign_in/kvx_event_relay.h"

#include "engine/core/statics.h"

// Keeps no state of its own and looks the relay up at each notice.
class KvxEventRelay::EventConsumer : public PublisherEventReceiver {
public:
    void OnUiVisible() override { Instance()._onLumoraUIVisibleEvent.Trigger(); }
    void OnUiHidden() override { Instance()._onLumoraUIHiddenEvent.Trigger(); }
    void OnUserStateChange(const PublisherState& state) override { Instance()._onUserStateChangeEvent.Trigger(state); }
};

KvxEventRelay& KvxEventRelay::Instance() { return Static<KvxEventRelay>(); }

void KvxEventRelay::Initialize() { Publisher::RegisterEventReceiver(std::make_shared<EventConsumer>()); }
