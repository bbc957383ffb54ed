/*
 * Puts single enemies before a player and checks how they sleep, wake, move, warn, attack and
 * stop. SpawnAwake is the usual way in: it lets an enemy take its first step, wakes it and empties
 * its aggression meter, so that tests start from the same state. IsTelling then recognizes the
 * warning before an attack, and TimeUntil measures the time to the next change. Some tests build a
 * room with a wall in the middle, for sight and for finding a way round. The decoy and turret
 * tests also use AISystem, which holds the current target and the slowing of shots.
 */
#include "combat/projectiles/projectile_default.h"
#include "enemies/ai/ai_entity.h"
#include "enemies/ai/ai_movement_controller.h"
#include "enemies/ai/ai_system.h"
#include "enemies/ai/ai_vision_controller.h"
#include "enemies/ai/beam_effect.h"
#include "engine/core/message_router.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "fight_test.h"
#include "run/messages.h"

namespace {

class EnemyAiTest : public FightTest {
protected:
    // The centre of the room built below, far enough from the origin to keep it apart from the
    // ordinary fights.
    static constexpr Vec2 WalledRoom{100, 0};

    Ref<AIEntity> SpawnAsleep(const std::string& kind, Vec2 position) {
        return Spawn(position, "Enemies/" + kind)->GetComponent<AIEntity>();
    }

    // Awake, and with an empty meter.
    Ref<AIEntity> SpawnAwake(const std::string& kind, Vec2 position) {
        const Ref<AIEntity> enemy = SpawnAsleep(kind, position);
        // The enemy needs a frame of its own before it can be woken, and the meter is cleared last
        // so that nothing from the waking stays in it.
        Step();
        enemy->WakeUpIfSleeping();
        enemy->aggression.current = 0;
        return enemy;
    }

    // A wall stands in its middle, and the only way round lies below.
    void BuildWalledRoom() {
        // The wall fills the middle column of the upper five rows; the two lowest rows are open
        // from side to side.
        Build(R"({"position": [100, 0], "components": {"Room": {"theme": "Rooms/planet", "rows": [
            "......#......", "......#......", "......#......", "......#......", "......#......", ".............",
            "............."]}}})");
    }

    static void Hurt(Ref<AIEntity> enemy, float damage = 1) {
        enemy->GetComponent<StatsController>()->TakeDamage(PlainHit(damage), {}, {});
    }
    static Vec2 PlaceOf(Ref<Component> component) { return component->Owner().Position2D(); }
    // A melee enemy shows the strip of its lane, any other a glowing core or a beam effect. The
    // search covers the whole scene, so the answer is reliable only while a single enemy is
    // attacking.
    static bool IsTelling(Ref<AIEntity> enemy) {
        return enemy->Melee() ? static_cast<bool>(FindObject("Lane/Strip"))
                              : FindObject("Core") || FindComponent<BeamEffect>();
    }
};

class EveryEnemyTest : public EnemyAiTest, public testing::WithParamInterface<const char*> {};

TEST_P(EveryEnemyTest, WarnsThenHurtsAPlayerWhoStandsStillAndLeavesNothingBehind) {
    const Ref<AIEntity> enemy = SpawnAwake(GetParam(), {5, 1});
    TimeUntil([&] { return IsTelling(enemy); });
    // The player is unhurt when the warning appears, and has more than 0.55 seconds from then
    // until the first damage.
    EXPECT_EQ(HealthLost(player), 0);
    EXPECT_GT(TimeUntil([&] { return HealthLost(player) > 0; }), 0.55f);

    // Waits for this warning to end and for another to begin, so that the kill falls in the middle
    // of a tell. That is when a strip or core could be left behind.
    TimeUntil([&] { return !IsTelling(enemy); });
    TimeUntil([&] { return IsTelling(enemy); });
    Hurt(enemy, 1000);
    Run(1.2f);
    EXPECT_FALSE(enemy->Owner().IsActive());
    EXPECT_FALSE(IsTelling(enemy));
}

// The strings are used twice, as the names of the sheets under Enemies and as the suffixes of the
// tests.
INSTANTIATE_TEST_SUITE_P(Husk, EveryEnemyTest,
                         testing::Values("Mite", "Tusk", "Stump", "Puffcap", "Skater", "Shardback", "Lantern", "Wisp",
                                         "Bellows", "Brute", "Spire", "Moth", "Sentry", "Drone", "Crab", "Buzzsaw"),
                         [](const auto& kind) { return kind.param; });

TEST_F(EnemyAiTest, SleepsUntilItsDelayIsOverOrAnyEnemyIsHurt) {
    const auto first = SpawnAsleep("Mite", {5, 0});
    // Nobody wakes the first Mite, so it starts after its own delay of 3.5 seconds and must not
    // have moved before.
    EXPECT_NEAR(TimeUntil([&] { return first->Started(); }), 3.5f, 0.05f);
    EXPECT_NEAR(Distance(PlaceOf(first), {5, 0}), 0, 0.01f);

    const auto second = SpawnAsleep("Mite", {-5, 0});
    Step(2);
    EXPECT_FALSE(second->Started());
    // The hit goes to the first enemy, but it is the second, only two steps old, that must start
    // at once.
    Hurt(first);
    EXPECT_TRUE(second->Started());
}

TEST_F(EnemyAiTest, GoesFromIdleThroughPatrolToOneShotAndBack) {
    // At 11 units the player is too far off for the Mite, which stays idle although it is awake.
    // From 5 units, below, it begins its patrol.
    const auto mite = SpawnAwake("Mite", {11, 0});
    Run(1);
    EXPECT_EQ(mite->CurrentState(), EAIState::idle);

    MovePlayer({6, 0});
    Step(2);
    EXPECT_EQ(mite->CurrentState(), EAIState::patrol);
    EXPECT_NEAR(TimeUntil([&] { return mite->CurrentState() == EAIState::seekAndDestroy; }), 2, 0.1f);
    EXPECT_GT(Distance(PlaceOf(mite), {11, 0}), 1);

    Run(0.2f);
    const Vec2 firingPlace = PlaceOf(mite);
    // One shot in nearly a second, fired from a standstill: the enemy may not walk until the
    // attack is over.
    EXPECT_EQ(WatchShots(0.9f).size(), 1u);
    EXPECT_NEAR(Distance(PlaceOf(mite), firingPlace), 0, 0.01f);
    Run(0.2f);
    EXPECT_EQ(mite->CurrentState(), EAIState::patrol);
    EXPECT_TRUE(mite->CanWalk.Free());

    const float before = mite->aggression.current;
    Hurt(mite);
    MovePlayer({-12, 0});
    Step(2);
    // The hit adds exactly one increment to the meter, and moving the player far away sends the
    // Mite back to idle without waiting for the patrol to finish.
    EXPECT_FLOAT_EQ(mite->aggression.current, before + mite->aggression.onDamageIncrement);
    EXPECT_EQ(mite->CurrentState(), EAIState::idle);
}

TEST_F(EnemyAiTest, WalksAndDashesRoundAWallButNeverThroughIt) {
    BuildWalledRoom();
    MovePlayer(WalledRoom + Vec2(-3.5f, 2));
    const auto tusk = SpawnAwake("Tusk", WalledRoom + Vec2(3, 2));
    float lowest = 2;
    bool wasInWall = false;
    // Also samples the path at every check, since the lowest point and a moment inside the wall
    // could not be seen from the end position.
    const auto arrived = [&] {
        lowest = std::min(lowest, PlaceOf(tusk).y);
        wasInWall |= !Physics::OverlapCircle(PlaceOf(tusk), 0.05f, LayerMask::Of({"Obstacle"})).empty();
        return HealthLost(player) > 0;
    };
    TimeUntil(arrived, 25);
    // Both start at y = 2 on either side of the wall, so a height below -1.4 shows that the Tusk
    // took the open rows.
    EXPECT_LT(lowest, -1.4f);
    EXPECT_FALSE(wasInWall);
}

TEST_F(EnemyAiTest, ADashKeepsToItsLaneAndCoolsDown) {
    const auto tusk = SpawnAwake("Tusk", {4, 0});
    TimeUntil([&] { return tusk->CurrentState() == EAIState::dash; });
    const CharacterSheet& sheet = *tusk->Sheet();
    // Speed times time gives the length of the dash, and it is worked out here, before anything
    // disturbs the Tusk.
    const Vec2 laneEnd = PlaceOf(tusk) + tusk->DashDirection() * sheet.DashSpeed() * sheet.DashTime();
    // The dash was aimed at the origin, so 1.2 units at a right angle to it puts the player beside
    // the lane. The knockback that follows must not push the Tusk out of it either.
    MovePlayer(Rotated(tusk->DashDirection(), 90) * 1.2f);
    tusk->OnReceiveKnockBack({0, 30});

    TimeUntil([&] { return tusk->CurrentState() != EAIState::dash; });
    EXPECT_LT(Distance(PlaceOf(tusk), laneEnd), 0.25f);
    EXPECT_EQ(HealthLost(player), 0);
    // The melee lock is still held when the dash ends and opens only after the cooldown.
    EXPECT_NEAR(TimeUntil([&] { return tusk->CanUseMelee.Free(); }), sheet.DashCooldown(), 0.05f);
}

TEST_F(EnemyAiTest, ABeamFiresWhereItsTellStopped) {
    const auto lantern = SpawnAwake("Lantern", {4, 0});
    const auto hub = lantern->GetComponent<CharacterDataController>();
    TimeUntil([&] { return lantern->ShotState() == EAIShotState::chargingBeam; });
    // The player is still at the origin, so the aim is simply the way back from the Lantern.
    const Vec2 aim = Normalized(-PlaceOf(lantern));
    const Ref<SceneObject> line = lantern->BeamGraphicsEffect->Owner().Find("Line");
    MovePlayer(Rotated(aim, 90) * 1.5f);

    const auto beams = WatchShots(1);
    ASSERT_EQ(beams.size(), 1u);
    // The line is read after the shot and shows where the tell came to rest. The beam must follow
    // that, and not the player, who has stepped 1.5 units aside.
    EXPECT_NEAR(DeltaAngle(beams[0].angle, line->EulerAngles().z), 0, 2);
    // The aim stays locked for as long as the beam burns, and is free again once the shot state
    // returns to none.
    EXPECT_FALSE(hub->CanMoveAim.Free());
    TimeUntil([&] { return lantern->ShotState() == EAIShotState::none; });
    EXPECT_EQ(HealthLost(player), 0);
    EXPECT_TRUE(hub->CanMoveAim.Free());
    // A beam is reported among the launches but has no projectile of its own.
    EXPECT_FALSE(beams[0].projectile);
}

TEST_F(EnemyAiTest, ATurretStaysPutAndCanBeHurtOnlyWhileItAttacks) {
    const auto stump = SpawnAwake("Stump", {4, 0});
    const auto hub = stump->GetComponent<CharacterDataController>();
    Step(2);
    AISystem::Instance()->Retarget(player->Owner());  // Hiding twice must not take two peeks.
    Hurt(stump);
    EXPECT_EQ(HealthLost(hub), 0);

    TimeUntil([&] { return stump->CurrentState() == EAIState::seekAndDestroy; });
    // The same hit of 1 that was refused while it was hiding now costs exactly 1.
    Hurt(stump);
    EXPECT_EQ(HealthLost(hub), 1);
    EXPECT_NEAR(Distance(PlaceOf(stump), {4, 0}), 0, 0.01f);
}

TEST_F(EnemyAiTest, ADecoyDrawsFireAndLeavesShotsSlowed) {
    const Ref<AISystem> system = AISystem::Instance();
    system->IncreaseProjectileSpeedNerf(0.5f);
    system->Retarget(Build(R"({"position": [8, 0]})"));
    const auto stump = SpawnAwake("Stump", {4, 0});
    TimeUntil([] { return static_cast<bool>(FindComponent<ProjectileDefault>()); });
    const Vec2 velocity = FindComponent<ProjectileDefault>()->Velocity();
    // The nerf of 0.5 halves a speed of 5.5 to 2.75. A positive x also proves the target: the
    // decoy is to the right of the Stump and the player to its left.
    EXPECT_NEAR(velocity.x, 5.5f / 2, 0.05f);

    // Naming the player again ends the slowing, and the Stump falls back from its attack to
    // patrol.
    system->SetPlayer(player->Owner());
    EXPECT_EQ(system->ProjectileSpeedNerf(), 0);
    EXPECT_EQ(stump->CurrentState(), EAIState::patrol);
}

TEST_F(EnemyAiTest, HoldsFireDuringACutscene) {
    const auto mite = SpawnAwake("Mite", {4, 0});
    RaiseMessage(MessageTypes::CutsceneStart{});
    // An awake Mite at this distance would have fired within 4 seconds.
    EXPECT_TRUE(WatchShots(4).empty());
    RaiseMessage(MessageTypes::CutsceneEnd{});
    Step();
    EXPECT_TRUE(mite->Started());
}

TEST_F(EnemyAiTest, VisionWaitsForAClearLineAndThenStopsLooking) {
    BuildWalledRoom();
    MovePlayer(WalledRoom + Vec2(-2, 2));
    const auto mite = SpawnAsleep("Mite", WalledRoom + Vec2(2, 2));
    // As a section does with its enemies.
    mite->Owner().SetActive(false);
    mite->Owner().SetActive(true);
    std::vector<bool> looks;
    mite->GetComponent<AIVisionController>()->OnTargetChange().AddListener(
        [&](Ref<SceneObject> seen) { looks.push_back(seen == &player->Owner()); });
    Run(0.6f);
    MovePlayer(WalledRoom + Vec2(4, 0));
    Run(0.6f);
    // Two looks fail while the wall is between them, and the third succeeds after the player comes
    // round. The remaining time would allow another, so a list that ends with a single true shows
    // that the looking has stopped.
    EXPECT_EQ(looks, (std::vector{false, false, true}));
    EXPECT_TRUE(FindObject("alert(Clone)"));
}

TEST_F(EnemyAiTest, AFollowerKeepsItsDistanceUnlessAWallIsThereAndGoesHome) {
    BuildWalledRoom();
    const auto follower = Build(R"({"position": [105, 2], "components": {"NavAgent": {}, "AIMovementController": {
        "_navigationAgent": ".", "_speed": 6, "_stopDistance": 2, "_wallMask": ["Obstacle"]}}})")
                              ->GetComponent<AIMovementController>();
    MovePlayer(WalledRoom + Vec2(2, -2));
    follower->SetTarget(player->Owner());
    Run(1.5f);
    // With a clear line to the player it halts at its stop distance of 2.
    EXPECT_NEAR(Distance(PlaceOf(follower), PlaceOf(player)), 2, 0.1f);

    MovePlayer(WalledRoom + Vec2(-1, 2));
    Run(0.3f);
    // Now the wall stands between them. Being near is not enough, so the follower must go on until
    // it has passed to the player's side.
    TimeUntil([&] { return PlaceOf(follower).x < WalledRoom.x; });

    // An empty target sends it home, to the place where it was built.
    follower->SetTarget({});
    TimeUntil([&] { return Distance(PlaceOf(follower), {105, 2}) < 0.1f; });
}

// A chaser has no AI of its own: its vision gives its mover a target, and its thorns do the rest.
TEST_F(EnemyAiTest, ABurrRollsAtThePlayerOnceItSeesThemAndPricks) {
    BuildWalledRoom();
    MovePlayer(WalledRoom + Vec2(-2, 2));
    const auto burr = Spawn(WalledRoom + Vec2(2, 2), "Enemies/Burr");
    const float health = player->Stats()->CurrentHealth();
    Run(1.5f);
    EXPECT_NEAR(Distance(burr->Owner().Position2D(), WalledRoom + Vec2(2, 2)), 0, 0.1f);  // The wall hides the player.

    // On the Burr's side of the wall, with nothing in between, so from here on it can see the
    // player.
    MovePlayer(WalledRoom + Vec2(4, 0));
    Run(3);
    EXPECT_LT(Distance(burr->Owner().Position2D(), player->Owner().Position2D()), 1);
    EXPECT_LT(player->Stats()->CurrentHealth(), health);
}

}  // namespace
