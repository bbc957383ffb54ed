#include "run/loot/display/loot_collect_display_manager.h"
#include "run/messages.h"
#include "run/static_event_router.h"
#include "support/loot_test.h"

namespace {

using LootMessages = LootTest;

// Hiding the HUD, as a pause screen does, stops the routine that would take a message down; and a pickup while it is
// hidden finds no routine to start. Either way, no message may stay up for good.
TEST_F(LootMessages, NoneStaysUpAfterTheHudWasHidden) {
    StartStage();
    const auto manager = FindComponent<LootCollectDisplayManager>();
    const auto bounty = manager->Owner().Find("Counters/Bounty");
    const auto pickUp = [] { StaticEventRouter::OnCollectLootCurrency().Trigger({ECurrencyType::SoftCurrency, 5, {}}); };

    pickUp();
    EXPECT_TRUE(bounty->IsActiveSelf());
    manager->Owner().SetActive(false);
    pickUp();
    manager->Owner().SetActive(true);
    Run(10);
    EXPECT_FALSE(bounty->IsActiveSelf());

    pickUp();
    EXPECT_TRUE(bounty->IsActiveSelf());
}

// The bounty counter says what it counts, and each time it comes back it goes on from what the run has picked up.
TEST_F(LootMessages, TheBountyCounterNamesItselfAndGoesOnFromTheRunsTotal) {
    StartStage();
    const auto pickUp = [](int amount) {
        StaticEventRouter::OnCollectLootCurrency().Trigger({ECurrencyType::SoftCurrency, amount, {}});
    };
    pickUp(5);
    pickUp(3);
    Step();
    EXPECT_EQ(TextAt("Counters/Bounty/Name"), "Bounty");
    EXPECT_EQ(TextAt("Counters/Bounty/Label"), "+ 8");
    Run(10);
    ASSERT_FALSE(FindObject("Counters/Bounty"));
    pickUp(4);
    Step();
    EXPECT_EQ(TextAt("Counters/Bounty/Label"), "+ 12");
}

}  // namespace
