/*
 * Checks how the main camera converts points and how a virtual camera steers it. A VirtualCamera
 * follows a target and, on each step, passes its place and lens size on to the main camera, so the
 * tests move the target, step, and then read the camera or its visible area. Bounds are checked
 * with and without a margin.
 */
#include "engine/graphics/virtual_camera.h"
#include "pixel_test.h"

using Cameras = PixelTest;

TEST_F(Cameras, TheYoungestActiveOneConvertsPoints) {
    Screen::SetSize({400, 200});
    const auto second =
        Build(R"({ "name": "Second", "position": [10, 0, -10], "components": { "Camera": { "size": 5 } } })");
    // The size is half the height, so ten units fill 200 pixels at 20 pixels a unit. The point is
    // 10 right of the camera and 2.5 below it: 200 + 200 = 400 and 100 - 50 = 50, counted from the
    // bottom. The third number is the distance from the camera, 10.
    EXPECT_LT(Distance(Camera::Main()->WorldToScreenPoint({20, -2.5f, 0}), {400, 50, 10}), 0.01f);
    EXPECT_LT(Distance(Camera::Main()->ScreenToWorldPoint({0, 200}), {0, 5}), 0.01f);
    second->SetActive(false);
    EXPECT_EQ(Camera::Main()->OrthographicSize(), 2);
}

TEST_F(Cameras, TheVirtualOneTrailsCutsAndShakes) {
    const auto rig = Build(R"({ "name": "Rig", "components": { "VirtualCamera": { "damping": 1, "lensSize": 3 } } })")
                         ->GetComponent<VirtualCamera>();
    const auto target = SceneObject::Create("Target");
    rig->SetFollow(target);
    // This step puts the rig on its target, so that the move after it is trailed. With a damping
    // of 1, about a tenth of the way is left after half a second: 9 of 10.
    Step();
    target->SetPosition(Vec2(10, 0));
    Run(0.5f);
    EXPECT_NEAR(cameraObject->Position().x, 9, 0.1f);
    EXPECT_EQ(Camera::Main()->OrthographicSize(), 3);

    // Being switched off and on makes the rig cut: one step later it stands on the target exactly,
    // with no trailing.
    rig->SetEnabled(false);
    target->SetPosition(Vec2(100, 0));
    rig->SetEnabled(true);
    Step();
    EXPECT_EQ(cameraObject->Position().x, 100);

    const auto stray = [] { return Distance(Camera::Main()->VisibleArea().Center(), {100, 0}); };
    rig->SetNoiseAmplitude(2);
    float furthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        furthest = std::max(furthest, stray());
    }
    EXPECT_GT(furthest, 0.08f);
    EXPECT_LT(furthest, 0.45f);
    rig->SetNoiseAmplitude(0);
    Step();
    EXPECT_LT(stray(), 0.001f);
}

TEST_F(Cameras, TheVirtualOneKeepsTheViewInsideItsBounds) {
    Screen::SetSize({400, 200});
    const auto rig = Build(R"({ "name": "Rig", "components": { "VirtualCamera": { "lensSize": 2 } } })")
                         ->GetComponent<VirtualCamera>();
    const auto target = SceneObject::Create("Target");
    rig->SetFollow(target);
    // Twenty wide and three high: the view, eight by four, fits along x and not along y.
    rig->SetBounds({-10, 0, 20, 3});
    const auto view = [] { return Camera::Main()->VisibleArea(); };
    // Half the view is four wide, so the centre may lie from -6 to 6 along x: a target at -30
    // gives -6 and one at 2 stays 2. Along y the centre rests in the middle of the bounds, 1.5,
    // wherever the target goes.
    const struct {
        Vec2 target, center;
    } cases[] = {{{0, 0}, {0, 1.5f}}, {{-30, 9}, {-6, 1.5f}}, {{9, -4}, {6, 1.5f}}, {{2, 1}, {2, 1.5f}}};
    for (const auto& c : cases) {
        target->SetPosition(c.target);
        Step();
        EXPECT_LT(Distance(view().Center(), c.center), 0.01f) << c.target.x << ", " << c.target.y;
    }
    rig->ClearBounds();
    target->SetPosition(Vec2(-30, 9));
    Step();
    EXPECT_LT(Distance(view().Center(), {-30, 9}), 0.01f);
}

// With a margin the view may show past the bounds, so that what stands at their edge stands clear of the screen's.
TEST_F(Cameras, AMarginLetsTheViewReachPastItsBounds) {
    Screen::SetSize({400, 200});
    const auto rig = Build(R"({ "name": "Rig", "components": { "VirtualCamera": { "lensSize": 2, "boundsMargin": 1 } } })")
                         ->GetComponent<VirtualCamera>();
    const auto target = SceneObject::Create("Target");
    rig->SetFollow(target);
    // Twenty by four, and a margin of one: the view, eight by four, reaches one past every side.
    rig->SetBounds({-10, 0, 20, 4});
    // The margin widens the bounds to -11..11 and -1..5. Less half a view, the centre may lie in
    // -7..7 and 1..3, so (-30, 9) becomes (-7, 3).
    const struct {
        Vec2 target, center;
    } cases[] = {{{-30, 9}, {-7, 3}}, {{9.5f, -4}, {7, 1}}, {{2, 1.5f}, {2, 1.5f}}};
    for (const auto& c : cases) {
        target->SetPosition(c.target);
        Step();
        EXPECT_LT(Distance(Camera::Main()->VisibleArea().Center(), c.center), 0.01f) << c.target.x << ", " << c.target.y;
    }
}
