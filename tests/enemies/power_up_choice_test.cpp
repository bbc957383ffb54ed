/*
 * Plays a small dungeon run to check how power-ups are offered, chosen and carried along. SetUp
 * writes the dungeon's assets and starts the run; a test then reaches a pickup, either by clearing
 * the floor or by building one with its own settings, and answers the cards through scripted taps
 * and keys. What was taken is read from the player's power-up controller, while what can still be
 * offered is read from the level's pool. Other tests skip the choice and call Take to look at a
 * power-up's effect in the run.
 */
#include "combat/hazards/area_explosion.h"
#include "enemies/power_ups/orbs_controller.h"
#include "enemies/power_ups/power_up_controller.h"
#include "enemies/power_ups/power_up_data.h"
#include "enemies/power_ups/power_up_pick_up.h"
#include "engine/assets/resources.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "run/power_ups/power_up_card.h"
#include "run/power_ups/power_up_selection_pop_up.h"
#include "support/run_test.h"

namespace {

// Power-ups where they are found: in a dungeon, here of three bare floors with one enemy each.
class PowerUpChoice : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        // Both assets must be written before the dungeon is loaded by name below. Cellar refers to
        // this template as "@floor", and a _powerUpSectionInterval of 1 makes the very first
        // cleared floor leave a pickup.
        WriteAsset("templates/floor.json", R"({"template": "sections/section",
            "overrides": {"Room:Room.rows": ["................", "................", "..P............X", "................"]},
            "children": [{"name": "Spawn", "position": [3, 0], "components": {"EnemySpawnPoint": {}}}]})");
        WriteAsset("data/Cellar.json", R"({"type": "QuorinDungeonData", "_baseDifficulty": 1,
            "_strongElements": ["Fire"], "_weakElements": ["Water"], "_loot": {}, "_reward": {},
            "_tiers": [{"_sectionCount": 3, "_sections": ["@floor"], "_enemySet": [{"_enemyList": ["Enemies/Mite"]}],
                        "_powerUpSectionInterval": 1, "_powerUpPickUps": ["@power_ups/pickup"]}]})");
        GlobalStatsManager::CreateNewQuorinDungeon(Resources::Load<QuorinDungeonData>("Cellar"));
        GlobalLoadingManager::Instance()->GoToGameplay(GlobalStatsManager::SelectedStage());
        AwaitRun();
        Run(1.5f);
    }

    static Ref<PowerUpData> PowerUp(const std::string& name) {
        return Resources::Load<PowerUpData>("PowerUps/" + name);
    }
    static void Take(const std::string& name) { Player().GetPowerUpController()->ActivatePowerUp(PowerUp(name)); }
    static const std::vector<RuntimePowerUp>& Taken() { return Player().GetPowerUpController()->EquipedPowerUps(); }
    static bool IsOpen() { return !!FindComponent<PowerUpSelectionPopUp>(); }
    static Ref<StatsController> Enemy() { return Level().AliveEnemies().at(0)->GetComponent<StatsController>(); }
    static std::set<int> PoolIds(int tier) {
        std::set<int> ids;
        // The level deals one random power-up at a time, so the pool is sampled: thirty deals have
        // to be enough to turn up any id a test expects. An empty pool deals null, which adds
        // nothing.
        for (int deal = 0; deal < 30; ++deal) {
            if (const auto powerUp = Level().GetRandomPowerUp(tier)) ids.insert(powerUp->Id());
        }
        return ids;
    }

    // Uses a pickup with these settings, and waits for the cards.
    void UsePickUp(const std::string& fields) {
        // The fields are JSON members without their braces, such as "_tier": 0, and are spliced
        // into the component's own object.
        Build(R"({"components": {"PowerUpPickUp": {)" + fields + "}}}")
            ->GetComponent<PowerUpPickUp>()
            ->ActivatePowerUp();
        Run(1.2f);
    }
};

TEST_F(PowerUpChoice, AClearedFloorLeavesAPickupThatOffersThreeAndGivesOne) {
    ClearSection();
    const Ref<PowerUpPickUp> pickUp = FindComponent<PowerUpPickUp>();
    Player().Owner().SetPosition(pickUp->Owner().Position());
    ASSERT_TRUE(RunUntil(IsOpen));
    EXPECT_FALSE(Player().CanMove.Free());

    Run(1.2f);
    // The Ref turns false once the object is gone: a used pickup disappears while its cards are
    // still open.
    EXPECT_FALSE(pickUp);
    std::set<int> offers;
    for (const auto& card : FindComponents<PowerUpCard>()) offers.insert(card->PowerUp().Data()->Id());
    // A set of ids, so three offers also means three different ones.
    EXPECT_EQ(offers.size(), 3u);
    // Read before the tap, because the pop-up closes with the choice. Index 1 is the card that the
    // script calls Card2.
    const auto chosen = FindComponents<PowerUpCard>().at(1)->PowerUp().Data();
    Play("expect text Window/Banner/Title \"Pick a power-up\"\ntap Card2");
    ASSERT_EQ(Taken().size(), 1u);
    EXPECT_EQ(Taken()[0].Data(), chosen);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(Player().CanMove.Free());
}

TEST_F(PowerUpChoice, ADoublePickTakesTwoCardsAlsoByKeysAndOnlyStackablesStayInThePool) {
    // The debug list fixes the offer to one power-up that stacks and one that doesn't, so the pool
    // check at the end does not depend on the deal.
    UsePickUp(R"("_canSelectTwice": true, "_isDebug": true,
                 "_powerUpDataDebug": ["PowerUps/Common/LongBarrel", "PowerUps/Common/HotRounds"])");
    Play("key Return\nwait 0.6");
    EXPECT_TRUE(IsOpen());
    // The first of two picks already lets the player move, even though the pop-up stays open for
    // the second.
    EXPECT_TRUE(Player().CanMove.Free());
    Play("key Return\nwait 0.2");
    EXPECT_FALSE(IsOpen());
    ASSERT_EQ(Taken().size(), 2u);
    EXPECT_NE(Taken()[0].Data(), Taken()[1].Data());
    EXPECT_FALSE(PoolIds(0).contains(PowerUp("Common/LongBarrel")->Id()));
    EXPECT_TRUE(PoolIds(0).contains(PowerUp("Common/HotRounds")->Id()));
}

TEST_F(PowerUpChoice, AnEmptyPoolOffersNothingAndNeverTrapsThePlayer) {
    // Empties tier 0 in the level's pool only; the collection being walked is where the full list
    // comes from.
    for (const auto& powerUp : PowerUpDataCollection::Collection()->GetPowerUpTier(0)) Level().RemovePowerUp(powerUp);
    UsePickUp(R"("_tier": 0)");
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(FindComponent<PowerUpPickUp>());
    EXPECT_TRUE(Player().CanMove.Free());

    // Tier 0 is still empty, so mixing it with tier 1 yields a single card. The second pick then
    // has nothing to choose from, and the pop-up must close after one.
    UsePickUp(R"("_mixTiers": true, "_tierA": 1, "_tierB": 0, "_canSelectTwice": true)");
    EXPECT_EQ(FindComponents<PowerUpCard>().size(), 1u);
    Play("tap Card1");
    EXPECT_FALSE(IsOpen());
}

TEST_F(PowerUpChoice, AHalfMadeChoiceEndsWithTheRun) {
    UsePickUp(R"("_canSelectTwice": true)");
    Play("tap Card1");
    GlobalLoadingManager::Instance()->GoToGameplay(GlobalStatsManager::SelectedStage());
    AwaitRun();
    EXPECT_FALSE(IsOpen());

    UsePickUp(R"("_canSelectTwice": true)");
    Play("tap Card2");
    // One power-up and a pop-up still open: the pick made in the earlier run neither carries over
    // nor counts as the first of these two.
    EXPECT_EQ(Taken().size(), 1u);
    EXPECT_TRUE(IsOpen());
}

TEST_F(PowerUpChoice, OrbsSpreadEvenlyHurtEnemiesAndRunOutAtFour) {
    const int id = PowerUp("Rare/LittleMoon")->Id();
    for (int orbs = 1; orbs <= 4; ++orbs) {
        EXPECT_TRUE(PoolIds(1).contains(id));
        Take("Rare/LittleMoon");
        const SceneObject& ring = FindComponent<OrbsController>()->Owner();
        ASSERT_EQ(ring.ChildCount(), orbs);
        const auto spoke = [&](int index) { return ring.Child(index)->Position2D() - ring.Position2D(); };
        // Neighbours stand 360 / orbs degrees apart: 180, 120 and 90 for two, three and four. A
        // lone orb is compared with itself through 1 % 1 = 0, and 360 % 360 gives the matching 0.
        EXPECT_NEAR(std::abs(SignedAngle(spoke(0), spoke(1 % orbs))), 360 / orbs % 360, 0.1f);
    }
    EXPECT_FALSE(PoolIds(1).contains(id));

    const auto enemy = Enemy();
    // The condition also acts: each time it is evaluated it puts the player back beside the enemy,
    // so the orbs stay in reach even if the enemy moves.
    const auto standBesideUntilHurt = [enemy] {
        Player().Owner().SetPosition(enemy->Owner().Position() - Vec3(1.5f, 0, 0));
        return enemy->HealthPercentage() < 1;
    };
    EXPECT_TRUE(RunUntil(standBesideUntilHurt, 1));
}

TEST_F(PowerUpChoice, VampirismHealsThroughWhatEnemiesDrop) {
    Take("Epic/SparkThief");
    const Ref<StatsController> stats = Player().Stats();
    const auto enemy = Enemy();
    Kill(enemy);
    // Makes room for healing, since a player at full health could not show any. The share is noted
    // after this loss, so the later gain is the drop's alone.
    stats->TakeDamageSpecial(50);
    const float hurt = stats->HealthPercentage();
    Player().Owner().SetPosition(enemy->Owner().Position() - Vec3(1.2f, 0, 0));
    Run(4);
    // Amount is a share of maximum health, not a number of points.
    EXPECT_NEAR(stats->HealthPercentage(), hurt + PowerUp("Epic/SparkThief")->Amount(), 0.001f);
}

TEST_F(PowerUpChoice, WithTwoExplosionsEvenACrateBlowsUpAndTwice) {
    const auto crate = Build(R"({"template": "props/crate"})")->GetComponent<StatsController>();
    Step();
    Take("Epic/LastWords");
    Take("Epic/LastWords");
    // Crates are left alone by a single Epic/LastWords; the second copy is what includes them.
    // Both explosions must exist at once, with no frame run in between.
    crate->TakeDamageSpecial(crate->MaxHealth());
    EXPECT_EQ(FindComponents<AreaExplosion>().size(), 2u);
}

TEST_F(PowerUpChoice, TheCloneComesAlongThroughPortals) {
    Take("Rare/LittleMoon");
    Take("Epic/Sidekick");
    Step();
    // The clone must not bring a second ring of orbs, though the player already had one when it
    // appeared.
    EXPECT_EQ(FindComponents<OrbsController>().size(), 1u);
    ClearSection();
    TakePortal();
    EXPECT_EQ(Level().CurrentSectionIndex(), 1);
    EXPECT_LE(Distance(FindObject("TeamUp")->Position2D(), Player().Owner().Position2D()), 1.01f);
}

}  // namespace
