/*
 * Places hazards and blasts on or beside characters and checks whom they hurt, when and how often.
 * The tests let a set time pass and compare the health lost or the player's speed before and after
 * the moment at which a hazard should act. Timing is therefore part of each expectation, and
 * changing a hazard's delay or lifetime may call for new waits here.
 */
#include "combat/characters/character_movement_controller.h"
#include "combat/hazards/area_explosion.h"
#include "combat/hazards/player_damage_area.h"
#include "combat/hazards/spikes_controller.h"
#include "engine/core/time.h"
#include "events/states/number_states.h"
#include "progress/stages/difficulty_data.h"
#include "progress/stages/stage_data.h"
#include "progress/weapons/weapon_sheet.h"
#include "support/arena_test.h"

namespace {

class HazardTest : public ArenaTest {
protected:
    float PlayerSpeed() { return player->Movement()->SpeedMultiplier(); }
    // Putting the player's power level with that of the enemies keeps the power relation out of
    // the result, so the returned bonus alone scales the damage.
    static float RaiseDifficulty() {
        Save().SetDifficulty(1);
        GlobalStatsManager::PowerLevel().SetValue(GlobalStatsManager::SelectedStage()->EnemyPowerLevel());
        return DifficultyData::Instance()->GetDifficulty().DamageBonus();
    }
};

TEST_F(HazardTest, SpikesHurtThePlayerInTurnsAndSpareEnemies) {
    const float bonus = RaiseDifficulty();
    const auto enemy = Spawn({0, 0});
    Place("hazards/spikes", {0, 0});
    Run(0.5f);
    EXPECT_EQ(HealthLost(player), ToInt(10 * bonus));
    Run(0.5f);
    // Each hit becomes a whole number before the two are added: at a bonus of 1.25, 12.5 is made
    // whole first, so the total would not be 25.
    EXPECT_EQ(HealthLost(player), 2 * ToInt(10 * bonus));
    EXPECT_EQ(HealthLost(enemy), 0);

    player->Stats()->Invulnerable.Block("Test");
    Run(1);
    EXPECT_EQ(HealthLost(player), 2 * ToInt(10 * bonus));
}

TEST_F(HazardTest, ASpikePlateWarnsBeforeItHurts) {
    Place("hazards/spike_plate", {0, 0});
    // The tips are already out after 2 s without hurting, which gives the player a moment to step
    // off; by 2.3 s they hurt.
    Run(2);
    EXPECT_TRUE(FindObject("Tips"));
    EXPECT_EQ(HealthLost(player), 0);
    Run(0.3f);
    EXPECT_GT(HealthLost(player), 0);
}

TEST_F(HazardTest, AnEnemyBlastGetsTheDifficultyBonusOnlyOnDamageOfItsOwn) {
    const float bonus = RaiseDifficulty();
    WriteAsset("data/Club.json", R"({"type": "WeaponSheet", "_baseDamage": 20, "_element": "none"})");
    const auto blast = [&](std::shared_ptr<DamageInfo> info) {
        // Losses add up over the three blasts, so each is measured from the health lost before it.
        const float before = HealthLost(player);
        Build(R"({"layer": "EnemyAttack", "components": {"CircleCollider": {"radius": 1, "trigger": true},
                  "SpikesController": {"_enemyArea": true}, "AreaExplosion": {"_spikes": ".", "_lifetime": 0.2}}})")
            ->GetComponent<AreaExplosion>()
            ->SetData(Resources::Load<WeaponSheet>("Club"), info);
        Run(0.3f);
        return HealthLost(player) - before;
    };
    const auto shell = std::make_shared<DamageInfo>(PlainHit(10));
    EXPECT_EQ(blast(shell), 10);
    // The same DamageInfo is used twice on purpose: a bonus written into the shared object would
    // show in one of these blasts.
    EXPECT_EQ(blast(shell), 10);
    // Without a DamageInfo the damage comes from the weapon sheet, 20 points, and gets the bonus.
    EXPECT_EQ(blast(nullptr), ToInt(20 * bonus));
    EXPECT_FALSE(FindComponent<SpikesController>());
}

TEST_F(HazardTest, ATimedBlastActsInOneFrame) {
    const auto early = Spawn({4, 0});
    Build(R"({"position": [4, 0], "components": {"AreaExplosionController": {"_layerMask": ["Enemy"]},
              "AreaExplosion": {"_areaExplosion": "."}}})")
        ->GetComponent<AreaExplosion>()
        ->SetData(2, 0.3f, std::make_shared<DamageInfo>(PlainHit(10)));
    Run(0.2f);
    EXPECT_EQ(HealthLost(early), 0);
    Run(0.2f);
    // The blast went off at 0.3 s. This target arrives at 0.4 s on the same spot and must find
    // nothing left, while the early one is hit once only.
    const auto late = Spawn({4, 0});
    Run(0.2f);
    EXPECT_EQ(HealthLost(early), 10);
    EXPECT_EQ(HealthLost(late), 0);
}

TEST_F(HazardTest, AnAbilityAreaStrikesOnceUntilClearedAndStopsTime) {
    const auto target = Spawn({1, 0});
    const auto area =
        Build(R"({"components": {"PlayerDamageArea": {"_layermask": ["Enemy"], "_freezeFrameOnHit": true}}})");
    Step();
    // The hit stops time within one step, and the freeze ends by itself although the scale is 0.
    EXPECT_EQ(Time::Scale(), 0);
    Run(0.3f);
    EXPECT_EQ(Time::Scale(), 1);
    // The area overlapped the target the whole time, yet 50 was dealt once; ClearHits makes it
    // forget whom it struck, so the next step deals 50 more.
    EXPECT_EQ(HealthLost(target), 50);
    area->GetComponent<PlayerDamageArea>()->ClearHits();
    Step();
    EXPECT_EQ(HealthLost(target), 100);
}

TEST_F(HazardTest, ATrapLetsADodgerPassAndHoldsOnlyItsFirstVictim) {
    player->Stats()->Invulnerable.Block("Test");
    const auto trap = Place("hazards/trap", {0, 0});
    Run(0.1f);
    EXPECT_EQ(PlayerSpeed(), 1);

    player->Stats()->Invulnerable.Release("Test");
    // Leaving and coming back makes the player enter the trap afresh, now without protection. It
    // also shows that the dodge did not use the trap up.
    player->Owner().SetPosition(Vec2(3, 0));
    Run(0.1f);
    player->Owner().SetPosition(Vec2(0.1f, 0));
    Run(0.1f);
    const auto second = Spawn({0, 0});
    Run(0.1f);
    EXPECT_EQ(PlayerSpeed(), 0);
    EXPECT_GT(HealthLost(player), 0);
    // The trap is already holding the player, so an enemy standing in it goes unhurt.
    EXPECT_EQ(HealthLost(second), 0);
    Run(1.2f);
    EXPECT_EQ(PlayerSpeed(), 1);
    EXPECT_FALSE(trap);
}

TEST_F(HazardTest, NobodyStaysSlowedByWhatIsGone) {
    for (const char* hazard : {"hazards/mud", "hazards/trap"}) {
        const auto zone = Place(hazard, {0, 0});
        Run(0.1f);
        EXPECT_LT(PlayerSpeed(), 1) << hazard;
        zone->SetActive(false);
        // The zone vanishes with the player still inside, and no step runs before this check, so
        // the slowing must be lifted by the deactivation itself.
        EXPECT_EQ(PlayerSpeed(), 1) << hazard;
    }
}

}  // namespace
