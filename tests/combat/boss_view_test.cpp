#include "combat/camera/camera_point_controller.h"
#include "enemies/bosses/boss_ai.h"
#include "engine/graphics/camera.h"
#include "engine/rooms/room.h"
#include "run/hud/screen_cover.h"
#include "support/run_test.h"
#include "utils/engine/geometry/bounds.h"

namespace {

using BossView = RunTest;

Rect Seen(const Bounds& box) {
    const auto share = [](Vec3 point) { return ToVec2(Camera::Main()->WorldToViewportPoint(point)); };
    return Rect::FromCorners(share(box.Min()), share(box.Max()));
}

bool IsInside(const Rect& box) { return box.x >= 0 && box.y >= 0 && box.Max().x <= 1 && box.Max().y <= 1; }

bool IsClear(const Rect& box) {
    for (const Rect& cover : ScreenCover::Areas())
        if (box.Overlaps(cover)) return false;
    return true;
}

// The open point of the room nearest to this share of its bounds.
Vec2 OpenAt(const Room& room, Vec2 share) {
    const Rect bounds = room.Bounds();
    const Vec2 wanted = bounds.Min() + share * bounds.Size();
    for (float reach = 0; reach < 6; reach += 0.25f) {
        for (int turn = 0; turn < 16; ++turn) {
            const Vec2 point = wanted + DirectionAt(22.5f * turn) * reach;
            if (room.IsOpen(point)) return point;
        }
    }
    return wanted;
}

// A boss at the edge of the view is taken in whole, clear of the HUD, with the player still on the screen and clear:
// it is neither cut by the screen's edge nor under its own bar, where only its feet would show.
TEST_F(BossView, ABossAtTheEdgeOfTheViewIsTakenInWholeAndClear) {
    StartStage(FirstBossStage);
    Player().CanTakeDamage.Block("Test");
    const Ref<BossAI> boss = FindComponent<BossAI>();
    const Room& room = *Level().CurrentSection()->Owner().Parent()->GetComponentInChildren<Room>();
    struct Case {
        const char* what;
        Vec2 player;  // In shares of the room.
        Vec2 boss;    // From the player.
    } cases[] = {
        // Each stands where the view about the player would have only the boss's feet, by the bar, the health plate
        // or the corner.
        {"above the player", {0.5f, 0.2f}, {0, 4.2f}},
        {"up and to the left", {0.65f, 0.2f}, {-6, 3.8f}},
        {"far up and to the right", {0.1f, 0.15f}, {12.5f, 4.9f}},
    };
    for (const auto& [what, playerAt, bossFrom] : cases) {
        const Vec2 playerPlace = OpenAt(room, playerAt), bossPlace = playerPlace + bossFrom;
        Player().Owner().SetPosition(ToVec3(playerPlace));
        FindComponent<CameraPointController>()->TeleportToTarget();
        for (int frame = 0; frame < 120; ++frame) {
            Player().Owner().SetPosition(ToVec3(playerPlace));
            boss->Owner().SetPosition(ToVec3(bossPlace));
            Step();
        }
        const Rect bossSeen = Seen(QevEngineExtensions::CalculateBounds(boss->Owner()));
        const Rect playerSeen = Seen(Algorithm::MinMaxBounds(ToVec3(playerPlace - Vec2(0.5f, 0.2f)), ToVec3(playerPlace + Vec2(0.5f, 1.1f))));
        EXPECT_TRUE(IsInside(playerSeen) && IsClear(playerSeen)) << what;
        EXPECT_TRUE(IsInside(bossSeen) && IsClear(bossSeen)) << what;
    }
}

}  // namespace
