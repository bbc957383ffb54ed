/*
 * Checks circle casts, ray casts and overlap queries against small scenes whose distances can be
 * worked out on paper. The fixture supplies circle triggers and two layer masks; the tests place
 * shapes, query Physics and compare order, distance, normal and point with the worked values.
 * Apart from the test of moving triggers, no frame is stepped between placing an object and asking
 * for it, so the queries have to see fresh positions.
 */
#include <array>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"

namespace {

class PhysicsQueries : public EngineTest {
protected:
    // The radius of 0.5 enters the expected distances below: a ray along y = 0 meets a hurtbox at
    // x = 3 after 2.5.
    Ref<SceneObject> Hurtbox(Vec2 position, const char* layer = "Enemy") {
        const auto object = Build(R"({"components": {"CircleCollider": {"radius": 0.5, "trigger": true}}})");
        object->SetLayer(Layers::NameToLayer(layer));
        object->SetPosition(position);
        return object;
    }

    const LayerMask enemies = LayerMask::Of({"Enemy"});
    const LayerMask all = LayerMask::All();
};

TEST_F(PhysicsQueries, CastsComeNearestFirstCappedAndByMask) {
    // Made out of order, so that a result in order of creation would fail.
    const auto far = Hurtbox({9, 0}), near = Hurtbox({3, 0}), middle = Hurtbox({6, 0.7f});
    Hurtbox({1.5f, 0}, "Player");
    // Just out of reach: the radii add up to 0.25 + 0.5 = 0.75, less than its 0.8 off the line,
    // while middle at 0.7 is still grazed.
    Hurtbox({4, 0.8f});

    std::array<CastHit, 2> hits;
    // The direction has length 5 but distances stay in world units: the circle stops at 3 - 0.75 =
    // 2.25 and touches at x = 2.5. The array holds two hits, so far, the third in line, is
    // dropped.
    ASSERT_EQ(Physics::CircleCast({0, 0}, 0.25f, {5, 0}, 20, enemies, hits), 2);
    EXPECT_EQ(hits[0].object, near);
    EXPECT_FLOAT_EQ(hits[0].distance, 2.25f);
    EXPECT_EQ(hits[0].point, Vec2(2.5f, 0));
    EXPECT_EQ(hits[1].object, middle);

    // A ray has no width, so middle, 0.7 off the line with a radius of 0.5, is missed and far
    // moves up to second place. The last check ends at 2.4, short of the edge at 2.5.
    ASSERT_EQ(Physics::RayCast({0, 0}, {1, 0}, INFINITY, enemies, hits), 2);
    EXPECT_EQ(hits[1].object, far);
    EXPECT_FALSE(Physics::RayCast({0, 0}, {1, 0}, 2.4f, enemies));
}

TEST_F(PhysicsQueries, SweepsMeetEachShapeWhereItsOutlineIs) {
    const float diagonal = std::sqrt(0.5f);
    // The sweeping circle has a radius of 0.5. In the second case the box corner is at (4, 0.3),
    // so the circle stops 0.4 before it, at 3.6, with the normal (-0.4, -0.3) / 0.5. In the turned
    // box, half the thickness plus the radius is 1.5, which the slant stretches to 1.5 / 0.7071 =
    // 2.12 along x. The mirrored scale puts the last circle's centre at 5 - 2 = 3.
    const struct {
        const char* json;
        float distance;
        Vec2 normal;
    } cases[] = {
        {R"({"position": [5, 0], "components": {"BoxCollider": {"size": [2, 2]}}})", 3.5f, {-1, 0}},
        {R"({"position": [5, 1.3], "components": {"BoxCollider": {"size": [2, 2]}}})", 3.6f, {-0.8f, -0.6f}},
        {R"({"position": [5, 0], "rotation": 45, "components": {"BoxCollider": {"size": [2, 9]}}})",
         5 - 1.5f / diagonal,
         {-diagonal, -diagonal}},
        {R"({"position": [5, 0], "components": {"CapsuleCollider": {"size": [4, 1]}}})", 2.5f, {-1, 0}},
        {R"({"position": [5, 1], "components": {"CapsuleCollider": {"size": [1, 4]}}})", 4, {-1, 0}},
        {R"({"position": [5, 0], "scale": [-2, 2, 1], "components": {"CircleCollider": {"offset": [1, 0]}}})",
         1.5f,
         {-1, 0}},
    };
    for (const auto& [json, distance, normal] : cases) {
        SCOPED_TRACE(json);
        const auto object = Build(json);
        const CastHit hit = Physics::CircleCast({0, 0}, 0.5f, {1, 0}, 10, all);
        EXPECT_NEAR(hit.distance, distance, 1e-4);
        EXPECT_NEAR(Distance(hit.normal, normal), 0, 1e-4);
        // The circle's centre has travelled to (distance, 0); the contact lies one radius from it,
        // against the normal.
        EXPECT_NEAR(Distance(hit.point, Vec2(distance, 0) - normal * 0.5f), 0, 1e-4);
        // Takes the shape out of the way, or the next case could hit it first.
        object->SetActive(false);
    }
}

TEST_F(PhysicsQueries, ACastReportsWhatItStartsInsideAndWithoutLengthIsAnOverlap) {
    // The cast circle overlaps both at its start: beside is 0.7 away, less than 0.3 + 0.5, and
    // around covers the origin itself.
    const auto beside = Hurtbox({-0.7f, 0}), around = Hurtbox({0.1f, 0});
    std::array<CastHit, 5> hits;
    for (const float length : {3.f, 0.f}) {
        ASSERT_EQ(Physics::CircleCast({0, 0}, 0.3f, {1, 0}, length, enemies, hits), 2);
        EXPECT_EQ(hits[0].object, around);
        EXPECT_EQ(hits[1].object, beside);
        EXPECT_EQ(hits[1].distance, 0);
    }
    // Without a direction the ray is a point test, whatever its length; beside ends at x = -0.2
    // and does not cover the origin.
    EXPECT_EQ(Physics::RayCast({0, 0}, {0, 0}, 5, enemies).object, around);
}

TEST_F(PhysicsQueries, ASweepLeavingAWallThatItTouchesDoesNotHitIt) {
    Build(R"({"position": [1, 0], "components": {"BoxCollider": {"size": [2, 10]}}})");
    // The wall's face is at x = 0, so the circle already reaches 0.35 into it. Moving towards the
    // wall counts as a hit, while the reflected direction (-1, 1) leads away and must not, or a
    // bouncing object would stick to the wall.
    const CastHit entering = Physics::CircleCast({-0.4f, 0}, 0.75f, {1, 1}, 0.5f, all);
    EXPECT_EQ(entering.normal, Vec2(-1, 0));
    EXPECT_FALSE(Physics::CircleCast({-0.4f, 0}, 0.75f, Reflect({1, 1}, entering.normal), 0.5f, all));
    EXPECT_FALSE(Physics::RayCast(entering.point, {-1, 1}, 5, all));
    EXPECT_TRUE(Physics::RayCast({0.5f, 0}, {-1, 0}, 5, all)) << "it starts within the wall";
}

TEST_F(PhysicsQueries, AHitNamesItsBodyAndSeesATeleportAtOnce) {
    // The body's object is not given the Enemy layer; the child with the collider is. The hit
    // names the body as its object and still gives the child's collider.
    const auto enemy = Build(R"({"components": {"Rigidbody": {"kinematic": true}}, "children": [
        {"name": "Hurtbox", "layer": "Enemy", "components": {"CircleCollider": {"trigger": true}}}]})");
    ASSERT_EQ(Physics::OverlapCircle({0, 0}, 1, enemies).size(), 1u);
    enemy->SetPosition(Vec2(300, 0));
    EXPECT_TRUE(Physics::OverlapCircle({0, 0}, 1, enemies).empty());

    const CastHit hit = Physics::RayCast({290, 0}, {1, 0}, 20, enemies);
    EXPECT_EQ(hit.object, enemy);
    EXPECT_EQ(hit.collider->Owner().Name(), "Hurtbox");
}

TEST_F(PhysicsQueries, OverlapsFollowTheirShapeAlsoInASwarm) {
    // A crowd far above at y = 50 that no query here reaches; it just fills the layer.
    for (int i = 0; i < 300; ++i) Hurtbox({i * 0.1f, 50});
    const auto far = Hurtbox({3.4f, 0}), near = Hurtbox({-1, 0});
    // Its bounding box overlaps that of the capsule, but its centre is 1.84 from the end of the
    // capsule's core at (2, 0), more than 1 + 0.5, so a test of boxes alone would find it wrongly.
    Hurtbox({3.3f, 1.3f});
    const auto box = Build(R"({"layer": "Enemy", "position": [0, 2], "components": {"BoxCollider": {}}})");

    // The first rounds go through the whole layer, the later ones through its tree.
    for (int round = 0; round < 20; ++round) {
        // The capsule lies along x with its core from -2 to 2 and a radius of 1, and a full turn
        // changes nothing. far is 1.4 from the core's end, within 1.5. near comes first although
        // it was made later.
        const auto found = Physics::OverlapCapsule({0, 0}, {6, 2}, 360, enemies);
        ASSERT_EQ(found.size(), 2u);
        EXPECT_EQ(found[0], near->GetComponent<Collider>());
        EXPECT_EQ(found[1], far->GetComponent<Collider>());
    }
    // Turned upright, the capsule reaches up to y = 3 and so takes in the box at y = 2, while far
    // drops out.
    EXPECT_EQ(Physics::OverlapCapsule({0, 0}, {6, 2}, 90, enemies).at(1), box->GetComponent<Collider>());
    std::array<Ref<Collider>, 1> one;
    // Several colliders are in range, but the array has room for one, and it gets the one closest
    // to the centre.
    EXPECT_EQ(Physics::OverlapCircle({3, 0}, 9, enemies, one), 1);
    EXPECT_EQ(one[0], far->GetComponent<Collider>());
}

TEST_F(PhysicsQueries, ATriggerThatAlwaysMovesIsFoundWhereItIsWithoutBeingTold) {
    // Few enough for a look at each, and then many.
    for (const int crowd : {1, 40}) {
        std::vector<Ref<SceneObject>> bullets;
        for (int i = 0; i < crowd; ++i) {
            bullets.push_back(Hurtbox({i * 3.f, 20}, "RangedProjectiles"));
            bullets.back()->GetComponent<Collider>()->TreatAsAlwaysMoving();
        }
        Step();
        const LayerMask layer = LayerMask::Of({"RangedProjectiles"});
        for (int frame = 0; frame < 3; ++frame) {
            // No step follows the move, so the query has to read where the bullets are now.
            // Neighbours are 3 apart, so a circle of 0.1 finds one, and 5 higher, where they just
            // were, it finds none.
            for (const auto& bullet : bullets) bullet->Translate({0, -5, 0});
            const Vec2 at = bullets.front()->Position2D();
            const auto found = Physics::OverlapCircle(at, 0.1f, layer);
            ASSERT_EQ(found.size(), 1u) << crowd;
            EXPECT_EQ(found[0], bullets.front()->GetComponent<Collider>());
            EXPECT_TRUE(Physics::OverlapCircle(at + Vec2(0, 5), 0.1f, layer).empty()) << crowd;
        }
        for (const auto& bullet : bullets) Destroy(bullet);
        // Destruction waits for a step; without it the first crowd would still be there for the
        // second.
        Step();
    }
}

}  // namespace
