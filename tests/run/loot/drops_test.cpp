/*
 * Plays out the life of a drop in a running stage or dungeon: a holder near the player is filled
 * and told to drop, frames run, and the tests look at what lies on the ground and what was
 * collected. Distance to the player decides much of this, so holders stand 7 or 8 units off, far
 * enough for bounty and bags to stay put in a stage. The message tests do without holders: they
 * collect loot directly and read the texts on screen.
 */
#include "combat/weapons/player_runtime_stats.h"
#include "progress/stages/stage_data.h"
#include "run/loot/display/gameplat_loot_display.h"
#include "run/loot/drops/drop_attractor.h"
#include "run/loot/drops/drop_behaviour.h"
#include "run/loot/level_loot_manager.h"
#include "run/loot/loot_system.h"
#include "run/loot/static_loot_element.h"
#include "support/loot_test.h"

namespace {

// Indices into a holder's currencies; what drops from them has the loot type Allegiance and
// SoftCurrency.
constexpr int AllegianceSlot = 0;
constexpr int BountySlot = 1;

// The first room, with its enemies out of the way.
class Drops : public LootTest {
protected:
    void SetUp() override {
        LootTest::SetUp();
        StartStage();
        // Switched off, they still count as alive, which lets a test take one from this list and
        // switch it on again.
        for (const auto& enemy : Level().AliveEnemies()) enemy->SetActive(false);
    }

    static Ref<LootDropBehaviour> HolderAt(float distance) { return MakeHolder(Player().Owner().Position2D() + Vec2(distance, 0)); }

    static std::vector<Ref<DropBehaviour>> Lying(ELootType type) {
        auto drops = FindComponents<DropBehaviour>();
        std::erase_if(drops, [type](const auto& drop) { return drop->GetLootBase()->GetType() != type; });
        return drops;
    }

    static int CountCollected(ELootType type) {
        return static_cast<int>(std::ranges::count(GlobalLootManager::CurrentCollectedLoot(), type, &LootBase::GetType));
    }

    static std::vector<int> BountyAmounts() {
        std::vector<int> amounts;
        for (const auto& drop : Lying(ELootType::SoftCurrency)) {
            amounts.push_back(dynamic_cast<const LootCurrency&>(*drop->GetLootBase()).Amount());
        }
        return amounts;
    }

    // What each message on screen reads, in the order of the hierarchy.
    static std::multiset<std::string> Messages() {
        std::multiset<std::string> messages;
        for (const auto& box : FindComponents<GameplatLootDisplay>()) {
            std::string text;
            // Label texts are joined with nothing between them, hence "Bounty+ 100".
            for (const auto& label : box->Owner().GetComponentsInChildren<Label>()) text += label->ShownText();
            messages.insert(text);
        }
        return messages;
    }
};

TEST_F(Drops, TheStagesBountyIsSharedOutAndAnEnemyDropsItsShareWhenItDies) {
    const auto enemy = Level().AliveEnemies().at(0);
    const int share = enemy->GetComponent<LootDropBehaviour>()->Currencies()[BountySlot];
    const int actors = static_cast<int>(Level().AllEnemies().size() + Level().AllChests().size());
    const CurrencyDrop& total = GlobalStatsManager::SelectedStage()->StaticLoot()->SoftCurrencyDrop();
    // A total of 100 for 8 actors makes a share of 12; the bounds are rounded down in the same
    // way.
    EXPECT_GE(share, total.Min() / actors);
    EXPECT_LE(share, total.Max() / actors);

    enemy->SetActive(true);
    Kill(enemy->GetComponent<StatsController>());
    Run(0.6f);
    const std::vector<int> amounts = BountyAmounts();
    EXPECT_EQ(std::accumulate(amounts.begin(), amounts.end(), 0), share);
}

TEST_F(Drops, AHolderDropsOnceWhatItHeldEvenIfItIsRefilledOrDestroyedMeanwhile) {
    const auto holder = HolderAt(8);
    holder->SetCurrency(BountySlot, 120);
    holder->AddItemToDrop(Ingredient("Scrap"), 2);
    holder->Drop();
    holder->Drop();
    // No frame has run yet, so just the first piece of 50 lies there; 120 comes down as 50, 50 and
    // 20.
    EXPECT_EQ(BountyAmounts(), std::vector{50});

    // New loot and the loss of the holder come between the first piece and the rest: neither adds
    // to nor cuts what was already due.
    holder->SetLoot(GlobalStatsManager::SelectedStage()->EndChestLoot());
    Destroy(holder->Owner());
    Run(0.7f);
    EXPECT_EQ(BountyAmounts(), (std::vector{50, 50, 20}));
    EXPECT_EQ(Lying(ELootType::Ingredient).size(), 1u);
}

TEST_F(Drops, ARunDropsOneQuorinAndAtItsEndAllDropsAppearAtOnce) {
    // With the waits off, everything is on the ground when Drop returns, so no frames are run
    // before counting.
    LootSystem::Instance()->WaitBetweenDrops = false;
    for (const char* name : {"Wink", "Gnash"}) {
        const auto holder = HolderAt(8);
        holder->AddQuorin(Quorin(name));
        holder->AddItemToDrop(Ingredient("Scrap"), 1);
        holder->Drop();
    }
    // The limit is one Quorin for the run, whatever its name: the second holder drops its
    // ingredient but not Gnash.
    EXPECT_EQ(Lying(ELootType::Quorin).size(), 1u);
    EXPECT_EQ(Lying(ELootType::Ingredient).size(), 2u);
}

TEST_F(Drops, AllegianceFliesFromAfarBountyFromNearbyAndABagWaitsToBeStoodOn) {
    const auto holder = HolderAt(7);
    holder->SetCurrency(AllegianceSlot, 10);
    holder->SetCurrency(BountySlot, 10);
    holder->AddItemToDrop(Ingredient("Scrap"), 1);
    holder->Drop();
    Run(2.5f);
    EXPECT_EQ(CountCollected(ELootType::Allegiance), 1);
    EXPECT_EQ(GlobalLootManager::CurrentCollectedLoot().size(), 1u);

    const auto bag = Lying(ELootType::Ingredient).at(0);
    // Two units away is near enough for bounty but too far for a bag.
    bag->Owner().SetPosition(Player().Owner().Position() + Vec3(2, 0, 0));
    Lying(ELootType::SoftCurrency).at(0)->Owner().SetPosition(bag->Owner().Position());
    Run(1);
    EXPECT_EQ(CountCollected(ELootType::SoftCurrency), 1);
    // Asserted because the bag is used next; the reference turns false once the bag is gone.
    ASSERT_TRUE(bag);

    bag->Owner().SetPosition(Player().Owner().Position());
    // Standing on the bag for 0.3 s is too short, and 0.6 s is enough.
    Run(0.3f);
    EXPECT_TRUE(bag);
    Run(0.3f);
    EXPECT_FALSE(bag);
    EXPECT_EQ(CountCollected(ELootType::Ingredient), 1);
}

TEST_F(Drops, ADropPickedTwiceInOneFrameCountsOnce) {
    const auto holder = HolderAt(8);
    holder->SetCurrency(BountySlot, 10);
    holder->Drop();
    const auto coin = Lying(ELootType::SoftCurrency).at(0);
    DropAttractor::Instance()->GetItem(coin);
    DropAttractor::Instance()->GetItem(coin);
    EXPECT_EQ(CountCollected(ELootType::SoftCurrency), 1);
}

TEST_F(Drops, SuppliesComeByNeedAndWorkAtOnce) {
    const auto countOf = [](ELootType type) {
        int count = 0;
        for (int roll = 0; roll < 400; ++roll) {
            const LootList supplies = Level().GetLevelLootManager()->GetAmmoAndMedkitToDrop();
            count += static_cast<int>(std::ranges::count(supplies, type, &LootBase::GetType));
        }
        return count;
    };
    EXPECT_EQ(countOf(ELootType::Ammo) + countOf(ELootType::Health), 0);

    PlayerRuntimeStats& stats = GlobalStatsManager::PlayerStats();
    stats.CurrentAmmo[0] = 0;
    Player().Stats()->TakeDamageSpecial(Player().Stats()->MaxHealth() / 2);
    const float health = Player().Stats()->HealthPercentage();
    // Below 0.7 the medkit's 0.3 fits in whole; above it the health could reach its limit and
    // spoil the last check.
    ASSERT_LT(health, 0.7f);
    EXPECT_EQ(countOf(ELootType::Ammo), 400);
    // The chance of a medkit is half the missing health: at 50% health, 400 rolls x 0.25 give
    // about 100.
    EXPECT_NEAR(countOf(ELootType::Health), 200 * (1 - health), 30);

    Level().GetLevelLootManager()->GetAmmoAndMedkitToDrop().at(0)->Collect();
    LootMedkit().Collect();
    EXPECT_NEAR(stats.CurrentAmmo[0], 0.3 * stats.MaxAmmo()[0], 1);
    EXPECT_NEAR(Player().Stats()->HealthPercentage(), health + 0.3f, 0.01f);
}

TEST_F(Drops, MessagesOfOneKindMergeAndGoThreeSecondsAfterTheLastPickup) {
    LootCurrency(ECurrencyType::SoftCurrency, 50).Collect();
    LootCurrency(ECurrencyType::HardCurrency, 5).Collect();
    LootIngredient(Ingredient("Scrap"), 1).Collect();
    LootIngredient(Ingredient("Glowcap"), 2).Collect();
    LootIngredient(Ingredient("Coil"), 4).Collect();
    LootRecipe(Weapon("Hornet"), 2).Collect();
    // Two seconds on, the second bounty merges with the first and restarts its three seconds. So
    // at 4 s the others are gone, while bounty stays until 5 s. Scrap and Glowcap share a line (1
    // + 2 = 3), and hard currency shows none.
    Run(2);
    LootCurrency(ECurrencyType::SoftCurrency, 50).Collect();
    EXPECT_EQ(Messages(), (std::multiset<std::string>{"Bounty+ 100", "Common loot+ 3", "Uncommon loot+ 4", "Hornet"}));
    Run(2);
    EXPECT_EQ(Messages(), std::multiset<std::string>{"Bounty+ 100"});
    Run(1.1f);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Drops, TheNewestAmmunitionTakesOverTheSharedBox) {
    LootAmmo(EAmmoType::light).Collect();
    Run(2);
    LootAmmo(EAmmoType::heavy).Collect();
    Run(2);
    EXPECT_EQ(Messages(), std::multiset<std::string>{"Heavy ammo"});
    LootAmmo(EAmmoType::light).Collect();
    Run(2);
    EXPECT_EQ(Messages(), std::multiset<std::string>{"Light ammo"});
}

class DungeonDrops : public Drops {
protected:
    void SetUp() override {
        // Goes past Drops::SetUp, which would start a stage instead of a dungeon.
        LootTest::SetUp();
        StartDungeon();
    }

    static void DropPrize(const std::string& quorin) {
        const auto holder = HolderAt(7);
        holder->AddItemToDrop(Ingredient("Voidshard"), 1);
        holder->AddQuorin(Quorin(quorin));
        holder->Drop();
    }
};

TEST_F(DungeonDrops, AClearedFloorGivesUpAllThatLiesOnIt) {
    DropPrize("Wink");
    Run(2.5f);
    EXPECT_EQ(CountCollected(ELootType::Ingredient) + CountCollected(ELootType::Quorin), 0);

    ClearSection();
    Run(3);
    EXPECT_TRUE(FindComponents<DropBehaviour>().empty());
    EXPECT_EQ(CountCollected(ELootType::Quorin), 1);
}

TEST_F(DungeonDrops, AQuorinThatDropsOnAClearedFloorWaitsToBeStoodOn) {
    // Clearing first is what differs from the test above: the ingredient still flies, but a Quorin
    // that falls afterwards stays.
    ClearSection();
    DropPrize("Wink");
    Run(3);
    EXPECT_TRUE(Lying(ELootType::Ingredient).empty());
    EXPECT_EQ(Lying(ELootType::Quorin).size(), 1u);
}

}  // namespace
