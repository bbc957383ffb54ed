/*
 * Walks agents through small rooms drawn as text and checks their route, speed, stopping and
 * separation. The main fixture builds a room around the world's origin, lets a frame pass and then
 * moves it 300 units away, so results that ignore the room's own position come out wrong.
 * Destinations are given in world space, while Place reads the agent back in room space.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "support/room_test.h"

namespace {

// A wall with a gap at its foot splits the room, which is shifted after its mesh is built.
class NavAgentTest : public RoomTest {
protected:
    void SetUp() override {
        // The 11 by 5 cells are centred on the room: columns run from x = -5 to 5 and rows from y
        // = 2 down to -2. The wall fills x from -0.5 to 0.5 and ends at y = -1.5, leaving the
        // bottom row open.
        const auto room = Build(R"({"components": {"Room": {"theme": "Plain", "rows": [
            ".....#.....",
            ".....#.....",
            ".....#.....",
            ".....#.....",
            "..........."]}},
            "children": [{"name": "Agent", "position": [-3, 2], "components": {"NavAgent": {"speed": 4}}}]})");
        agent = room->GetComponentInChildren<NavAgent>();
        Step(1);
        room->SetPosition(origin);
    }

    Vec2 Place() const { return agent->Owner().Position2D() - origin; }

    const Vec2 origin{300, 0};
    Ref<NavAgent> agent;
};

TEST_F(NavAgentTest, WalksRoundAWallInAShiftedRoomWithinItsSpeed) {
    float lowest = 2;
    for (int frame = 0; frame < 200; ++frame) {
        const Vec2 before = Place();
        // The goal creeps down a little every frame, to about 1.8 after 200 frames, so the agent
        // has to keep its pace while being sent somewhere new all the time.
        agent->SetDestination(origin + Vec2(3, 2 - frame * 0.001f));
        Step(1);
        // At speed 4 and 60 frames a second, a frame may cover 4 / 60 of a unit, plus a little for
        // rounding.
        ASSERT_LE(Distance(before, Place()), 4 / 60.f + 0.001f);
        ASSERT_TRUE(Physics::OverlapCircle(origin + Place(), 0.1f, LayerMask::Of({"Obstacle"})).empty());
        lowest = std::min(lowest, Place().y);
    }
    EXPECT_LT(lowest, -1.5f);
    EXPECT_NEAR(Distance(Place(), {3, 1.8f}), 0, 0.02f);
}

TEST_F(NavAgentTest, AcceleratesStopsOnRequestAndHaltsAtItsStoppingDistance) {
    agent->SetAcceleration(8);
    agent->SetStoppingDistance(1);
    agent->SetDestination(origin + Vec2(-3, -2));
    Step(15);
    // 15 frames are 0.25 seconds, and 8 * 0.25 gives a speed of 2.
    EXPECT_NEAR(agent->Velocity().y, -2, 0.01f);

    agent->SetStopped(true);
    Run(1);
    // Speeding up took 0.25 units and braking from 2 at the same rate takes 2 * 2 / (2 * 8) = 0.25
    // more, so it rests at 2 - 0.5 = 1.5.
    EXPECT_NEAR(Place().y, 1.5f, 0.05f);

    agent->SetStopped(false);
    Run(2);
    EXPECT_NEAR(Place().y, -1, 0.02f);
    EXPECT_EQ(agent->Velocity(), Vec2(0));
}

TEST_F(NavAgentTest, ADestinationOffTheMeshIsSnappedToIt) {
    agent->SetDestination(origin + Vec2(-40, 0));
    // Read back before any step, so the snapping happens in the setter itself. The floor's edge is
    // at -5.5, and the mesh stops short of it.
    EXPECT_NEAR(Distance(agent->Destination() - origin, {-5.2f, 0}), 0, 0.15f);
    Run(2);
    EXPECT_NEAR(Distance(agent->Destination() - origin, Place()), 0, 0.02f);
}

TEST_F(NavAgentTest, AWrittenVelocityOverridesSteeringButStaysOnTheMesh) {
    agent->SetSpeed(0);
    for (int frame = 1; frame <= 30; ++frame) {
        agent->SetDestination(origin + Place());
        agent->SetVelocity({12, 0});
        Step(1);
        if (frame == 5) {
            // 12 / 60 is 0.2 a frame, so five frames lead from -3 to -2. All 30 would reach x = 3,
            // beyond the wall, if the mesh did not hold the agent back.
            EXPECT_NEAR(Place().x, -2, 0.01f);
        }
    }
    EXPECT_NEAR(Place().x, -0.8f, 0.15f);
}

TEST_F(NavAgentTest, JoinsTheMeshWhereItIsPutAndKeepsApartFromOthers) {
    // The world's origin now lies far outside the shifted room, so the agent has no mesh and must
    // ignore its destination.
    agent->Owner().SetPosition(Vec2(0, 0));
    EXPECT_FALSE(agent->IsOnMesh());
    agent->SetDestination({1, 1});
    Step(2);
    EXPECT_EQ(agent->Owner().Position2D(), Vec2(0, 0));

    agent->Owner().SetPosition(origin + Vec2(0.4f, 1));
    EXPECT_TRUE(agent->IsOnMesh());
    EXPECT_GT(Place().x, 0.6f) << "it was put inside the wall";

    const auto twin = Instantiate(agent);
    // Both agents start on exactly the same spot, where their positions give no direction to part
    // in.
    twin->Owner().SetPosition(origin + Place());
    Run(1);
    EXPECT_GT(Distance(twin->Owner().Position2D(), origin + Place()), 0.6f);
}

TEST_F(NavAgentTest, NeverSticksOnCornersOrInNarrowLanes) {
    const auto maze = Build(R"({"components": {"Room": {"theme": "Plain", "rows": [
        "...#.....o...",
        ".#.#.###...~.",
        ".#...#.#.o.~.",
        ".#####.#...~.",
        "...o.......~."]}},
        "children": [{"name": "Agent", "position": [-6, 0], "components": {"NavAgent": {"speed": 6}}}]})");
    const auto runner = maze->GetComponentInChildren<NavAgent>();
    // A fixed seed repeats the same goals on every run, and each trip sets out from where the last
    // one ended.
    RandomGenerator random(7);
    for (int trip = 0; trip < 40; ++trip) {
        const Vec2 goal(random.Range(-6, 7), random.Range(-2, 3));
        // Goals too close to a collider are passed over, since the agent could not get near enough
        // to them.
        if (!Physics::OverlapCircle(goal, 0.4f, LayerMask::All()).empty()) continue;
        runner->SetDestination(goal);
        ASSERT_TRUE(RunUntil([&] { return Distance(runner->Owner().Position2D(), goal) < 0.15f; }))
            << "on the way to " << goal.x << ", " << goal.y;
    }
}

}  // namespace
