/*
 * Gives each kind of loot message one slot, shared by all who ask for it. Every accessor goes
 * through SlotOf with its own message type, so raising and listening meet in the same object.
 */
#include "run/static_event_router.h"

#include "engine/core/statics.h"

namespace {

template <class Message>
EventSlot<Message>& SlotOf() {
    // A local type inside a template is a different type for each Message. Static is keyed by that
    // type, so two messages do not share a slot.
    struct Channel {
        EventSlot<Message> slot;
    };
    return Static<Channel>().slot;
}

}  // namespace

using namespace MessageTypes;

EventSlot<CollectLootIngredient>& StaticEventRouter::OnCollectLootIngredient() {
    return SlotOf<CollectLootIngredient>();
}

EventSlot<CollectLootCurrency>& StaticEventRouter::OnCollectLootCurrency() { return SlotOf<CollectLootCurrency>(); }

EventSlot<CollectLootRecipe>& StaticEventRouter::OnCollectLootRecipe() { return SlotOf<CollectLootRecipe>(); }

EventSlot<CollectLootAmmo>& StaticEventRouter::OnCollectLootAmmo() { return SlotOf<CollectLootAmmo>(); }

EventSlot<CollectLootMedkit>& StaticEventRouter::OnCollectLootMedkit() { return SlotOf<CollectLootMedkit>(); }

EventSlot<CollectLootQuorin>& StaticEventRouter::OnCollectLootQuorin() { return SlotOf<CollectLootQuorin>(); }

EventSlot<CollectLootVampirismHealth>& StaticEventRouter::OnCollectLootVampirismHealth() {
    return SlotOf<CollectLootVampirismHealth>();
}
