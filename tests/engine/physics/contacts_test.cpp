/*
 * Checks which contact notices physics sends, in what order, and how bodies move between frames. A
 * ContactDiary on an object turns its notices into a short string, which a test takes and compares
 * whole, so a missing, doubled or misplaced notice fails it. Trigger builds still zones with a
 * diary, and Walker a solid moving body with one.
 */
#include <functional>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflection/describe.h"
#include "support/engine_test.h"

namespace {

// Writes down its notices: "+" and the other's name for enter, "-" for exit.
class ContactDiary : public Component {
public:
    static void Describe(TypeInfo<ContactDiary>& type);

    // Empties the diary as it reads, so the next call returns just what was written since.
    std::string Take() { return std::exchange(_text, ""); }

    int stays = 0;
    // Set when a collision begins and kept after it ends, so it can still be read once the body
    // has left the wall.
    Vec2 normal{};
    std::function<void()> onEnter;

private:
    void OnTriggerEnter(Collider& other) override {
        // Written before the callback runs, so an exit caused by the callback lands after its own
        // enter.
        _text += "+" + other.Owner().Name();
        if (onEnter) onEnter();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { _text += "-" + other.Owner().Name(); }
    void OnCollisionEnter(const Collision& collision) override {
        _text += "[";
        normal = collision.normal;
    }
    void OnCollisionExit(const Collision&) override { _text += "]"; }

    std::string _text;
};

// Registered under its name so that the JSON scenes can ask for it; it has no settings to
// describe.
REGISTER_TYPE(ContactDiary) {}

class PhysicsContacts : public EngineTest {
protected:
    Ref<ContactDiary> Trigger(const char* name, const char* layer, Vec2 position = {}) {
        const auto object = Build(R"({"components": {"CircleCollider": {"trigger": true}, "ContactDiary": {}}})");
        object->SetName(name);
        // Layer and place are set before any step has run, so physics first meets the object in
        // its final state.
        object->SetLayer(Layers::NameToLayer(layer));
        object->SetPosition(position);
        return object->GetComponent<ContactDiary>();
    }

    Ref<Rigidbody> Walker() {
        return Build(R"({"name": "walker", "layer": "PlayerBody",
            "components": {"Rigidbody": {}, "CircleCollider": {"radius": 0.3}, "ContactDiary": {}}})")
            ->GetComponent<Rigidbody>();
    }
};

TEST_F(PhysicsContacts, RestingTriggersEnterOnceAndStayEveryStepIfTheirLayersMeet) {
    const auto mud = Trigger("mud", "Hazard"), hero = Trigger("hero", "Player");
    const auto clone = Trigger("clone", "Untouchable");
    Run(1);
    EXPECT_EQ(mud->Take(), "+hero");
    EXPECT_EQ(hero->Take(), "+mud");
    // Physics takes about 50 steps a second; the first one brings the enter and the others a stay.
    EXPECT_NEAR(mud->stays, 49, 1);
    EXPECT_EQ(clone->Take(), "");
}

TEST_F(PhysicsContacts, EveryWayOfComingAndGoingIsNoticedByBothSides) {
    const auto mud = Trigger("mud", "Hazard"), hero = Trigger("hero", "Player");
    SceneObject& object = hero->Owner();
    // Each entry takes the hero out of the mud when given false and puts it back when given true.
    const std::function<void(bool)> ways[] = {
        [&](bool in) { object.SetPosition(Vec2(in ? 0 : 100, 0)); },
        [&](bool in) { object.SetActive(in); },
        [&](bool in) { object.GetComponent<Collider>()->SetEnabled(in); },
        [&](bool in) { object.SetLayer(Layers::NameToLayer(in ? "Player" : "Untouchable")); },
    };
    Step(2);
    for (const auto& way : ways) {
        mud->Take();
        hero->Take();
        for (const bool in : {false, true}) {
            way(in);
            // A frame of 1/60 second is shorter than a physics step of about 1/50, so a single
            // frame could pass without one. Two frames are long enough to hold one.
            Step(2);
        }
        // The difference of the pointers is the entry's index, which tells which way failed.
        EXPECT_EQ(mud->Take(), "-hero+hero") << &way - ways;
        EXPECT_EQ(hero->Take(), "-mud+mud") << &way - ways;
    }
    Destroy(object);
    Step(2);
    // The exit must still carry the hero's name, although the object is being destroyed.
    EXPECT_EQ(mud->Take(), "-hero");
}

TEST_F(PhysicsContacts, NothingReachesAnObjectDeactivatedEarlierInTheStep) {
    const auto missile = Trigger("missile", "SpecialProjectile");
    Trigger("first", "Enemy");
    const auto second = Trigger("second", "Enemy");
    // The missile switches itself off inside its first notice, while the second enemy overlaps it
    // as well. It still gets the exit for the contact already told, but the second contact must
    // not be told to either side.
    missile->onEnter = [&] { missile->Owner().SetActive(false); };
    Step(3);
    EXPECT_EQ(missile->Take(), "+first-first");
    EXPECT_EQ(second->Take(), "");
}

TEST_F(PhysicsContacts, LeavingOneZoneIsToldBeforeEnteringTheNext) {
    const auto hero = Trigger("hero", "Player", {5, 0});
    Trigger("a", "Hazard");
    Trigger("b", "Hazard", {5, 0});
    Step(2);
    hero->Owner().SetPosition(Vec2(0, 0));
    Step(2);
    // Both changes fall between the same two steps, so the order is up to physics: the old zone is
    // closed before the new one is opened.
    EXPECT_EQ(hero->Take(), "+b-b+a");
}

TEST_F(PhysicsContacts, AFastBodyIsStoppedByAThinWallSlidesAlongItAndCanBeTeleportedPast) {
    Build(R"({"layer": "Obstacle", "position": [3, 0], "components": {"CapsuleCollider": {"size": [0.2, 40]}}})");
    Build(R"({"layer": "ProjectileBlockers", "position": [1.5, 0], "components": {"BoxCollider": {}}})");
    Trigger("story", "PlayerTrigger", {1, 0});
    const auto walker = Walker();
    const auto diary = walker->GetComponent<ContactDiary>();
    // At 40 units a second a physics step covers about 0.8, four times the wall's thickness, so
    // testing just the end points would miss the wall.
    walker->SetVelocity({40, 2});
    Run(1);
    // The wall's near side is at 3 - 0.1 = 2.9, and the body's radius of 0.3 leaves its centre at
    // 2.6. The box at 1.5 is on a layer that does not stop this body.
    EXPECT_NEAR(walker->Position().x, 2.6f, 0.03f);
    // The upward speed of 2 survives the hit, so a second of sliding gives y = 2.
    EXPECT_NEAR(walker->Position().y, 2, 0.1f);
    EXPECT_NEAR(walker->Velocity().x, 0, 0.01f);
    EXPECT_NEAR(diary->normal.x, -1, 0.01f);

    // Setting the position is a jump, not a sweep: the wall in between neither stops the body nor
    // adds a second collision to the diary.
    walker->SetPosition({100, 0});
    walker->SetVelocity({});
    Step(3);
    EXPECT_EQ(walker->Position(), Vec2(100, 0));
    EXPECT_EQ(diary->Take(), "+story-story[]");
}

TEST_F(PhysicsContacts, BodiesMoveEvenlyFromFrameToFrameObeyDragAndRestWhilePaused) {
    const auto shot = Build(R"({"components": {"Rigidbody": {}, "CircleCollider": {"trigger": true}}})");
    // One body is solid and the other just a trigger, and both must obey the same rules.
    for (const auto& body : {Walker(), shot->GetComponent<Rigidbody>()}) {
        body->SetVelocity({6, 0});
        Step(3);
        for (int frame = 0; frame < 12; ++frame) {
            const float before = body->Position().x;
            Step(1);
            // 6 / 60 is 0.1 a frame. Physics steps are longer than frames, so showing raw step
            // positions would give uneven jumps, some of them zero.
            EXPECT_NEAR(body->Position().x - before, 0.1f, 0.001f);
        }

        const Vec2 start = body->Position();
        Time::SetScale(0);
        Step(5);
        EXPECT_EQ(body->Position(), start);
        Time::SetScale(1);

        body->SetVelocity({});
        body->SetDrag(4);
        body->AddImpulse({0, 8});
        Run(3);
        // With drag 4, a starting speed of 8 dies away over a total of 8 / 4 = 2 units, and three
        // seconds are enough to cover nearly all of it.
        EXPECT_NEAR(body->Position().y, 2, 0.02f);
    }
}

TEST_F(PhysicsContacts, FreeBodiesFlyOnWhileOthersRestWakeAndAreDestroyed) {
    const auto shot = [&] {
        const auto body = Build(R"({"components": {"Rigidbody": {}, "CircleCollider": {"trigger": true}}})")
                              ->GetComponent<Rigidbody>();
        body->SetVelocity({6, 0});
        return body;
    };
    std::vector<Ref<Rigidbody>> shots{shot(), shot(), shot(), shot()};
    // One rests and one is destroyed before physics has taken a step, leaving gaps among the
    // bodies that fly on.
    shots[1]->Owner().SetActive(false);
    Destroy(shots[2]->Owner());
    Step(1);
    EXPECT_FALSE(shots[2]);
    // One made now takes the destroyed one's place in the walk, and the resting one wakes into its own.
    shots[2] = shot();
    shots[1]->Owner().SetActive(true);
    shots[1]->SetVelocity({6, 0});

    std::vector<float> before;
    // Taken right after the waking and the making, so even the newest bodies must cover their full
    // 0.1 in the very next frame.
    for (const auto& body : shots) before.push_back(body->Position().x);
    Step(1);
    for (size_t i = 0; i < shots.size(); ++i) EXPECT_NEAR(shots[i]->Position().x - before[i], 0.1f, 0.001f) << i;
}

}  // namespace
