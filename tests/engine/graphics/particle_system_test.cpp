/*
 * Runs particle emitters built from JSON through simulated time and checks their counts, liveness,
 * pixels and bounds. Emitter splices a test's settings into a scene description, and stepping then
 * ages the particles before anything is read. The colour test looks at the captured screen through
 * the camera that PixelTest sets up.
 */
#include "engine/graphics/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "pixel_test.h"

namespace {

class Particles : public PixelTest {
protected:
    Ref<ParticleSystem> Emitter(const std::string& settings) {
        // The settings go in as raw JSON members, so the finished string must not end in a comma.
        return Build(R"({ "name": "Emitter", "components": { "ParticleSystem": { "sprites": ["fx/basic/dot"], )" +
                     settings + "} } }")
            ->GetComponent<ParticleSystem>();
    }
};

}  // namespace

TEST_F(Particles, AFamilyIsAliveUntilItsLastParticleIsGoneAndPlaysAgain) {
    const auto burst = Emitter(R"("burst": 5, "life": 0.2)");
    const auto stream = Emitter(R"("rate": 21, "delay": 0.5, "duration": 0.5, "life": 1)");
    stream->Owner().SetParent(burst->Owner());
    // A copy of the shared generator. If both give the same next number at the end, the particles
    // drew nothing from it.
    RandomGenerator untouched = Random::Generator();
    Step();
    EXPECT_EQ(burst->ParticleCount(), 5);
    Run(1.1f);
    EXPECT_EQ(burst->ParticleCount(), 0);
    // 21 a second for 0.5 seconds makes 10.5, so 10 whole particles, none of them yet a second
    // old.
    EXPECT_EQ(stream->ParticleCount(), 10);
    EXPECT_TRUE(burst->IsAlive());
    Run(1);
    EXPECT_FALSE(burst->IsAlive());
    EXPECT_EQ(Random::Generator().Next(), untouched.Next());

    burst->Play();
    EXPECT_TRUE(burst->IsAlive());
    Step();
    EXPECT_EQ(burst->ParticleCount(), 5);
}

TEST_F(Particles, ALoopRunsUntilStoppedAndDeactivatingClearsIt) {
    const auto system = Emitter(R"("loop": true, "rate": 600, "life": 1, "maxParticles": 40)");
    Run(3);
    // 600 a second living one second would come to 600, so the cap decides.
    EXPECT_EQ(system->ParticleCount(), 40);
    system->Stop();
    EXPECT_TRUE(system->IsAlive());
    Run(1.1f);
    EXPECT_FALSE(system->IsAlive());

    system->Play();
    Step(2);
    system->Owner().SetActive(false);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(Particles, TheyFlyAndFadeInTheirOwnSpace) {
    const std::string settings = R"("burst": 1, "life": 2, "speed": 1, "direction": 90, "spread": 0, "size": 0.4, )";
    const auto left = Emitter(settings + R"("colorOverLife": ["#ff0000", "#0000ff"])");
    const auto carried = Emitter(settings + R"("space": "Local")");
    Step();
    left->Owner().SetPosition(Vec2(-50, 0));
    carried->Owner().SetPosition(Vec2(1, 0));
    Run(1);
    // At age 1 of 2 the colour is halfway from red to blue. The particle stayed behind when its
    // emitter left, while the local one moved along to x = 1.
    EXPECT_TRUE(Shows({0, 1}, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows({1, 1}, Color::White));
}

TEST_F(Particles, AStreamThatNeverRunsDryKeepsItsCountAndItsAges) {
    const auto stream = Emitter(R"("loop": true, "rate": 10, "life": 1, "speed": 1, "direction": 0, "spread": 0)");
    Time::SetScale(20);
    Run(0.5f);
    const int settled = stream->ParticleCount();
    Run(60);  // Twenty minutes of its own time, past the point where its clock is moved back.
    Time::SetScale(1);
    EXPECT_NEAR(stream->ParticleCount(), settled, 1);
    // Born at most a second ago, none has flown further than a unit.
    const Rect bounds = stream->WorldBounds();
    EXPECT_LE(bounds.Max().x, 1.5f);
    EXPECT_GE(bounds.Min().x, -0.5f);
}
