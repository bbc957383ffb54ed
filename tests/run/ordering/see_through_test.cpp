#include "combat/characters/character_data_controller.h"
#include "engine/graphics/sprite_renderer.h"
#include "run/level/level_manager.h"
#include "run/level/section_manager.h"
#include "run/ordering/see_through_prop.h"
#include "support/run_test.h"

namespace {

using SeeThrough = RunTest;

// A big mushroom in front of the player fades while it stands over them, and comes back once they have walked out.
TEST_F(SeeThrough, APropInFrontOfThePlayerFadesAndOneBehindDoesNot) {
    StartStage();
    const auto mushroom = Build(R"({"template": "props/planet/mushroom", "position": [300, 300]})");
    const auto sprite = mushroom->GetComponent<SpriteRenderer>();
    const auto standAt = [&](Vec2 offset) {
        Player().Owner().SetPosition(Vec3(Vec2(300, 300) + offset, 0));
        Run(0.5f);
        return sprite->GetColor().a;
    };
    EXPECT_LT(standAt({0, 0.3f}), 0.5f) << "just behind it";
    EXPECT_EQ(standAt({0, -0.5f}), 1) << "in front of it";
    EXPECT_EQ(standAt({4, 0.3f}), 1) << "beside it";
}

// Nor is a chest of the room lost behind one, wherever the player is.
TEST_F(SeeThrough, APropInFrontOfAChestFadesToo) {
    StartStage();
    ClearSection();
    TakePortal();
    ClearSection();  // The second room has a chest, and then nothing walks behind the mushroom.
    const auto& chests = Level().CurrentSection()->Chests();
    ASSERT_FALSE(chests.empty());
    const Vec2 chest = chests.front()->Position2D();
    Player().Owner().SetPosition(Vec3(chest + Vec2(-20, 0), 0));
    const auto mushroom = Build(R"({"template": "props/planet/mushroom"})");
    const auto sprite = mushroom->GetComponent<SpriteRenderer>();
    const auto standAt = [&](Vec2 offset) {
        mushroom->SetPosition(Vec3(chest + offset, 0));
        Run(0.8f);
        return sprite->GetColor().a;
    };
    EXPECT_LT(standAt({0, -0.3f}), 0.5f) << "just in front of it";
    EXPECT_EQ(standAt({0, 0.5f}), 1) << "behind it";
    EXPECT_EQ(standAt({4, -0.3f}), 1) << "beside it";
}

}  // namespace
