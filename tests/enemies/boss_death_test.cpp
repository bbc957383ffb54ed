#include "combat/characters/character_animation_controller.h"
#include "enemies/bosses/boss_ai.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "run/loot/drops/drop_behaviour.h"
#include "support/run_test.h"

namespace {

struct Ending {
    const char* name;
    // Laid over Grebble: for its root's components, and for those of its body.
    const char* root;
    const char* body;
    float shortest, longest;  // Seconds from the death to the portal.
    bool leavesBody;
    bool endsAtCenter;
};

const Ending Endings[] = {
    {"Tank", "{}", "{}", 3.4f, 4.7f, false, false},
    {"Melqo", "{}", R"({"BossTankDeathRoutine": null, "BossMelqoDeathRoutine": {"_lootDropBehaviour": ".",
         "_smallExplosion": "@effects/husk/blast", "_bigExplosion": "@effects/husk/big_blast",
         "_centerBodyOffset": [0, 2.2], "_bodySize": 1.4, "_extraBodySize": 2.2,
         "_animator": ".", "_arenaCenter": "/Arena", "DeathSound": "event:/Bosses/Roar"}})",
     3.9f, 5.2f, true, true},
    {"Fendrel", R"({"StatsController": {"_destroyOnDeath": false}})",
     R"({"BossTankDeathRoutine": null, "BossFendrelDeathRoutine": {"_lootDropBehaviour": ".",
         "_smallExplosion": "@effects/husk/blast", "_bigExplosion": "@effects/husk/big_blast",
         "_fallingRocks": "@effects/husk/rubble", "_explosionsOffset": [0, 2],
         "_animator": ".", "_animController": "/", "_blinker": "/"}})",
     3.3f, 6.5f, true, false}};

class BossDeathTest : public RunTest, public testing::WithParamInterface<Ending> {};

TEST_P(BossDeathTest, WinsAtOnceDropsLootAndThenOpensThePortal) {
    const Ending& ending = GetParam();
    WriteAsset("templates/test_boss.json",
               fmt::format(R"({{"template": "bosses/grebble", "components": {},
                   "overrides": {{"Visual/Pivot/Upright/Body": {{"components": {}}}}}}})",
                           ending.root, ending.body));
    WriteAsset("templates/test_arena.json",
               R"({"template": "sections/planet/arena", "overrides": {"Boss": {"template": "test_boss"}}})");
    WriteAsset("data/Sections/Planet11_sectionsData.json",
               R"({"type": "StageSectionsData", "_sections": ["@test_arena"]})");
    GlobalStatsManager::UnlockStages(FirstBossStage + 1);
    StartStage(FirstBossStage);
    Player().CanTakeDamage.Block("Test");

    const auto boss = FindComponent<BossAI>()->GetComponent<CharacterDataController>();
    const Ref<Animator> body = boss->Animation()->GetAnimator();
    const Ref<SpriteRenderer> torso = boss->Animation()->GetSpriteRenderer();
    const Vec2 center = boss->Owner().Position2D();
    boss->Owner().SetPosition(center + Vec2(4, 1));
    EXPECT_TRUE(GlobalStatsManager::IsFirstTimePlayingCurrentLevel());
    Kill(boss->Stats());
    EXPECT_FALSE(GlobalStatsManager::IsFirstTimePlayingCurrentLevel());

    const float death = Time::Now();
    Run(0.25f);
    EXPECT_EQ(torso->GetMaterial()->GetFloat("_BlinkStrength"), 0);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindComponent<DropBehaviour>()); }, 2));
    ASSERT_TRUE(RunUntil(IsPortalOpen));
    EXPECT_GT(Time::Now() - death, ending.shortest);
    EXPECT_LT(Time::Now() - death, ending.longest);
    EXPECT_EQ(torso->IsActiveAndEnabled(), ending.leavesBody);
    EXPECT_TRUE(!ending.leavesBody || body->CurrentState() == "Death");
    EXPECT_NEAR(body->Owner().Position().x, center.x + (ending.endsAtCenter ? 0 : 4), 0.1f);

    TakePortal();
    EXPECT_TRUE(RunUntil(HasEnded));
}

INSTANTIATE_TEST_SUITE_P(Kinds, BossDeathTest, testing::ValuesIn(Endings),
                         [](const auto& ending) { return ending.param.name; });

using GrebbleTest = RunTest;

// Its dashes leave it anywhere, and it walks back without looking where it goes.
TEST_F(GrebbleTest, NeverGetsStuckInItsArena) {
    StartStage(FirstBossStage);
    Player().CanTakeDamage.Block("Test");
    const Ref<BossAI> boss = FindComponent<BossAI>();
    const Vec2 center = boss->Owner().Position2D();
    boss->NextStage();
    boss->NextStage();
    for (int round = 0; round < 6; ++round) {
        Player().Owner().SetPosition(center + DirectionAt(25 + 60.f * round) * 4.f);
        ASSERT_TRUE(RunUntil([&] { return boss->State() == EBossStage::multipleDash; }, 10));
        ASSERT_TRUE(RunUntil([&] { return boss->State() == EBossStage::angleBurst; }, 20)) << round;
    }
}

}  // namespace
