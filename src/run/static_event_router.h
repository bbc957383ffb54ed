#pragma once

#include "events/event_slot.h"
#include "run/messages.h"

// Announces loot pickups. Unlike a scene's message router these slots last as long as the game, so a listener
// registers under a validator and voids it when it goes away.
class StaticEventRouter {
public:
    static EventSlot<MessageTypes::CollectLootIngredient>& OnCollectLootIngredient();
    static EventSlot<MessageTypes::CollectLootCurrency>& OnCollectLootCurrency();
    static EventSlot<MessageTypes::CollectLootRecipe>& OnCollectLootRecipe();
    static EventSlot<MessageTypes::CollectLootAmmo>& OnCollectLootAmmo();
    static EventSlot<MessageTypes::CollectLootMedkit>& OnCollectLootMedkit();
    static EventSlot<MessageTypes::CollectLootQuorin>& OnCollectLootQuorin();
    static EventSlot<MessageTypes::CollectLootVampirismHealth>& OnCollectLootVampirismHealth();
};
