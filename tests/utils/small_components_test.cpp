/*
 * Runs small components inside a live engine: objects are built from JSON, frames are stepped, and
 * the effect on the object or the disk is checked. A handle to an object turns false once the
 * object is destroyed, which is how the tests see the end of a delay.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/core/time.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "events/states/bool_state.h"
#include "events/states/number_states.h"
#include "support/engine_test.h"
#include "utils/engine/components/delayed.h"
#include "utils/engine/components/ui_extentions.h"

namespace {

using SmallComponents = EngineTest;

TEST_F(SmallComponents, DelaysRunOnTheirOwnClocks) {
    const auto effect = Build(R"({"components": {"DelayedDestroy": {"_life": 1}},
                                  "children": [{"name": "Sparks", "components": {"ParticleSystem": {"duration": 3, "loop": true}}}]})");
    const auto hidden = Build(R"({"components": {"DelayedDeactivator": {}}})");
    const auto toast = SceneObject::Create("Toast");
    hidden->GetComponent<DelayedDeactivator>()->Set(0.5f);
    Time::SetScale(0);
    UnscaledDelayedDestroy::Apply(*toast, 2);
    Run(1);
    // Applying the delay again restarts it: the toast now lasts 3 s from here. With the first 2 s
    // still counting, it would be gone 1 s into the next run.
    UnscaledDelayedDestroy::Apply(*toast, 3);
    Run(2.9f);
    EXPECT_TRUE(toast);
    Run(0.2f);
    EXPECT_FALSE(toast);
    // About 4 s have passed, but at time scale 0 the half second of this delay has not begun to
    // run down.
    EXPECT_TRUE(hidden->IsActive());

    Time::SetScale(1);
    Run(2.9f);
    EXPECT_FALSE(hidden->IsActive());
    // The life given is 1 s, yet the effect is still there after 2.9 s and gone after 3.1 s: the
    // child's particle duration of 3 s prevails, and looping does not prolong it.
    EXPECT_TRUE(effect);
    Run(0.2f);
    EXPECT_FALSE(effect);
}

TEST_F(SmallComponents, FollowTheScreenAndTheCamera) {
    const auto facing = Build(R"({"position": [100, 0, -100], "components": {"FaceCamera": {}}})");
    // This frame runs with no camera in the scene, which FaceCamera has to endure.
    Step();
    Build(R"({"position": [0, 0, -100], "components": {"Camera": {}}})");
    const auto backdrop = Build(R"({"components": {"ScaleWithScreenSize": {}}})");
    const auto ported =
        Build(R"({"components": {"ScalePorting": {"_forceMobileSize": true, "_forcedMobileSize": 3}}})");
    const auto far = Build(R"({"components": {"SizeOverDistance": {"_multiplier": 2, "_base": 10}}})");
    const auto near = Build(R"({"position": [0, 0, -99.5], "components": {"SizeOverDistance": {"_base": 10}}})");
    Step();
    EXPECT_LT(Distance(backdrop->LocalScale(), Vec3(1.8777778f, 1.1f, 1)), 1e-5f);
    EXPECT_EQ(ported->LocalScale(), Vec3(3));
    // The distance to the camera is 100 here, and 4 fits 2 x log10(100). For the near object it is
    // 0.5, where the logarithm is negative and the scale is expected to stop at 0.
    EXPECT_FLOAT_EQ(far->LocalScale().x, 4);
    EXPECT_EQ(near->LocalScale(), Vec3(0));
    EXPECT_LT(Distance(facing->Rotation() * Vec3(0, 0, 1), Vec3(-1, 0, 0)), 1e-5f);
    EXPECT_LT(Distance(facing->Up(), Vec3(0, 1, 0)), 1e-5f);
}

TEST_F(SmallComponents, AScreenshotIsTakenOnce) {
    Build(R"({"components": {"ScreenShoter": {"_takePicture": true}}})");
    Step();
    EXPECT_TRUE(Files::Read(Home() + "/ss.png").starts_with("\x89PNG"));
    Files::Delete(Home() + "/ss.png");
    // A request that stayed set would write the picture again in this frame.
    Step();
    EXPECT_FALSE(Files::Exists(Home() + "/ss.png"));
}

TEST_F(SmallComponents, ControlsWriteToTheirStatesWhileThoseLive) {
    const auto toggle = Build(R"({"components": {"Toggle": {}}})")->GetComponent<Toggle>();
    const auto slider = Build(R"({"components": {"Slider": {}}})")->GetComponent<Slider>();
    auto flag = std::make_unique<BoolState>(true);
    FloatState volume(0.5f);
    UiExtentions::Sync(toggle, *flag);
    UiExtentions::Sync(slider, volume);
    EXPECT_TRUE(toggle->IsOn());
    // Sync copies the state into the control once; after that, changes flow from the control to
    // the state and not back.
    volume.SetValue(1);
    EXPECT_EQ(slider->Value(), 0.5f);

    toggle->SetOn(false);
    slider->SetValue(0.25f);
    EXPECT_FALSE(flag->Value());
    EXPECT_EQ(volume.Value(), 0.25f);
    // The state dies before its control. The last SetOn has no check of its own: it must simply
    // not write to the dead state.
    flag.reset();
    toggle->SetOn(true);
}

}  // namespace
