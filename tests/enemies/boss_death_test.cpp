/*
 * Kills bosses in running stages and checks what follows: the win counts at once, loot falls, the
 * portal opens and ends the run, and the body stays, moves or vanishes as its death routine
 * dictates. The first suite puts three routines on one boss in a substitute arena, so that little
 * but the routine differs; the second plays the real boss stages, and the third compares a first
 * win with a repeated one. The last two tests leave the boss alive and drive its script through
 * NextStage. Assets and unlocked stages must be in place before StartStage, and the player's
 * damage is blocked so that a long wait can't end in a defeat.
 */
#include "combat/characters/character_animation_controller.h"
#include "enemies/bosses/boss_ai.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "progress/characters/character_sheet.h"
#include "run/loot/drops/drop_behaviour.h"
#include "run/loot/loot_items.h"
#include "support/run_test.h"

namespace {

// One manner of dying and what it must leave. The two JSON strings are pasted in as whole
// "components" objects, so "{}" overrides nothing and keeps Grebble's own set-up.
struct Ending {
    const char* name;
    // Laid over Grebble: for its root's components, and for those of its body.
    const char* root;
    const char* body;
    float shortest, longest;  // Seconds from the death to the portal.
    bool leavesBody;
    // When false, the body must still be 4 units to the right of the centre, where the test puts
    // the boss before killing it.
    bool endsAtCenter;
};

// The null entries stand against the tank routine that the body inherits, so that the routine
// named next to them is the one to answer the death.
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
    // The three assets form a chain: the planet's section data lists test_arena, whose Boss is
    // replaced by test_boss, which lays the two strings over Grebble. All of them have to be
    // written before StartStage reads them.
    WriteAsset("templates/test_boss.json",
               fmt::format(R"({{"template": "bosses/grebble", "components": {},
                   "overrides": {{"Visual/Pivot/Upright/Body": {{"components": {}}}}}}})",
                           ending.root, ending.body));
    WriteAsset("templates/test_arena.json",
               R"({"template": "sections/planet/arena", "overrides": {"Boss": {"template": "test_boss"}}})");
    WriteAsset("data/Sections/Planet11_sectionsData.json",
               R"({"type": "StageSectionsData", "_sections": ["@test_arena"]})");
    // One more than the stage's index makes it the newest stage unlocked, and so a first play.
    // With a count one higher it would be a repeat, as in the chest test below.
    GlobalStatsManager::UnlockStages(FirstBossStage + 1);
    StartStage(FirstBossStage);
    Player().CanTakeDamage.Block("Test");

    const auto boss = FindComponent<BossAI>()->GetComponent<CharacterDataController>();
    // Body and torso are looked up while the boss lives, because they are examined after its
    // death, when a search that starts from the boss need not work any more.
    const Ref<Animator> body = boss->Animation()->GetAnimator();
    const Ref<SpriteRenderer> torso = boss->Animation()->GetSpriteRenderer();
    const Vec2 center = boss->Owner().Position2D();
    // Off the centre on purpose: otherwise a body that returns to the centre could not be told
    // from one that stays where it died.
    boss->Owner().SetPosition(center + Vec2(4, 1));
    EXPECT_TRUE(GlobalStatsManager::IsFirstTimePlayingCurrentLevel());
    Kill(boss->Stats());
    // No frame has run since the kill, so the win has to be recorded within the death itself and
    // not when the portal opens.
    EXPECT_FALSE(GlobalStatsManager::IsFirstTimePlayingCurrentLevel());

    const float death = Time::Now();
    Run(0.25f);
    // The blink of the last hit must be over by now, or a body that stays would keep its flash.
    EXPECT_EQ(torso->GetMaterial()->GetFloat("_BlinkStrength"), 0);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindComponent<DropBehaviour>()); }, 2));
    ASSERT_TRUE(RunUntil(IsPortalOpen));
    // The time counts from the kill and so includes the wait for the loot. For Tank the portal has
    // to open between 3.4 and 4.7 seconds after the death.
    EXPECT_GT(Time::Now() - death, ending.shortest);
    EXPECT_LT(Time::Now() - death, ending.longest);
    EXPECT_EQ(torso->IsActiveAndEnabled(), ending.leavesBody);
    // An implication: for a boss that leaves no body the first half is already true, and the
    // animator's state is not asked for.
    EXPECT_TRUE(!ending.leavesBody || body->CurrentState() == "Death");
    EXPECT_NEAR(body->Owner().Position().x, center.x + (ending.endsAtCenter ? 0 : 4), 0.1f);

    TakePortal();
    EXPECT_TRUE(RunUntil(HasEnded));
}

// The returned text becomes part of the test's name, so each entry needs a distinct one made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Kinds, BossDeathTest, testing::ValuesIn(Endings),
                         [](const auto& ending) { return ending.param.name; });

// Each area's own boss, in its own arena, dies the way its body has it.
struct AreaBoss {
    // Compared with the name on the loaded character sheet, and used as the suffix of the test's
    // name too.
    const char* name;
    int stage;
    // Selects the checks made on the body once the portal is open.
    enum Death { Tank, Melqo, Fendrel } death;
};

const AreaBoss AreaBosses[] = {{"Grebble", 10, AreaBoss::Tank},
                               {"Melqo", 21, AreaBoss::Melqo},
                               {"Kilnmaw", 32, AreaBoss::Fendrel},
                               {"Overseer", 43, AreaBoss::Tank},
                               {"Fendrel", 44, AreaBoss::Fendrel}};

class AreaBossTest : public RunTest, public testing::WithParamInterface<AreaBoss> {};

TEST_P(AreaBossTest, DiesItsOwnWayAndOpensThePortal) {
    const AreaBoss& expected = GetParam();
    GlobalStatsManager::UnlockStages(expected.stage + 1);
    StartStage(expected.stage);
    Player().CanTakeDamage.Block("Test");
    const Ref<BossAI> brain = FindComponent<BossAI>();
    ASSERT_TRUE(brain);
    const auto boss = brain->GetComponent<CharacterDataController>();
    EXPECT_EQ(boss->DefaultCharacter()->Name(), expected.name);
    Run(2);
    const Ref<Animator> body = boss->Animation()->GetAnimator();
    const Ref<SpriteRenderer> torso = boss->Animation()->GetSpriteRenderer();
    // The centre is taken from the base boss's transform, since the boss itself may have walked
    // off during the two seconds before.
    const Vec2 center = brain->BaseBoss().Transform()->Position2D();
    boss->Owner().SetPosition(center + Vec2(3, 1));
    // Read after the move and from the body, not the root, so that an offset between the two
    // doesn't count as movement later.
    const Vec2 fallen = body->Owner().Position2D();

    Kill(boss->Stats());
    // The boss's last words may come first: a player who has heard them skips them.
    ASSERT_TRUE(RunUntil([] {
        // The condition also acts: at each check it skips a dialogue that shows its letterbox.
        // Without that, the last words could use up the 12 seconds before the portal opens.
        const auto scene = DialogBackground::ActiveItem();
        if (scene && scene->IsLetterboxEnabled()) scene->OnSkip();
        return IsPortalOpen();
    }, 12));
    switch (expected.death) {
        case AreaBoss::Tank:
            EXPECT_FALSE(torso->IsActiveAndEnabled());
            break;
        case AreaBoss::Melqo:
            EXPECT_EQ(body->CurrentState(), "Death");
            EXPECT_LT(Distance(body->Owner().Position2D(), center), 0.1f);
            break;
        case AreaBoss::Fendrel:
            // It stays where it fell, whole, and the boss it belongs to is kept.
            EXPECT_EQ(body->CurrentState(), "Death");
            EXPECT_TRUE(torso->IsActiveAndEnabled());
            EXPECT_LT(Distance(body->Owner().Position2D(), fallen), 0.1f);
            EXPECT_TRUE(brain);
            break;
    }
    TakePortal();
    EXPECT_TRUE(RunUntil(HasEnded));
}

INSTANTIATE_TEST_SUITE_P(Areas, AreaBossTest, testing::ValuesIn(AreaBosses),
                         [](const auto& boss) { return std::string(boss.param.name); });

// The comet's chest holds gems, which its boss's own loot never does.
class BossChestTest : public RunTest, public testing::WithParamInterface<bool> {};

TEST_P(BossChestTest, OnlyAFirstWinDropsTheChestsLootAsTheLastPortion) {
    const bool firstWin = GetParam();
    // For stage 21, 22 unlocked stages make this the first win, while 23 mean that the next stage
    // is already open and the win is a repeat.
    GlobalStatsManager::UnlockStages(firstWin ? 22 : 23);
    StartStage(21);
    Player().CanTakeDamage.Block("Test");
    Kill(FindComponent<BossAI>()->GetComponent<StatsController>());
    bool gems = false;
    // Remembers a gem once seen, since the drop may be gone by a later check. The cast gives null
    // for loot that is no currency, and such drops are passed over.
    const auto watch = [&] {
        for (const auto& drop : FindComponents<DropBehaviour>()) {
            const auto currency = std::dynamic_pointer_cast<const LootCurrency>(drop->GetLootBase());
            gems = gems || (currency && currency->CurrencyType() == ECurrencyType::HardCurrency);
        }
        const auto scene = DialogBackground::ActiveItem();
        if (scene && scene->IsLetterboxEnabled()) scene->OnSkip();
    };
    ASSERT_TRUE(RunUntil([&] {
        watch();
        return IsPortalOpen();
    }, 12));
    // The last portion may still be on its way.
    RunUntil([&] {
        watch();
        return gems;
    }, 4);
    // The wait above is not asserted: after a repeated win no gem should come, and running through
    // the full 4 seconds is then the expected course.
    EXPECT_EQ(gems, firstWin);
}

INSTANTIATE_TEST_SUITE_P(Wins, BossChestTest, testing::Bool(),
                         [](const auto& first) { return first.param ? "First" : "Repeated"; });

using FendrelTest = RunTest;

// Between its fights it hides and calls on the Husk of an area, in that area's element, until they are all dead.
TEST_F(FendrelTest, CallsOnTheHuskOfTheElementItTakesAndComesOutWhenTheyAreDead) {
    StartStage(44);
    Player().CanTakeDamage.Block("Test");
    const Ref<BossAI> boss = FindComponent<BossAI>();
    const auto hub = boss->GetComponent<CharacterDataController>();
    // The summoning stages are the second and the fourth; each ends on its own once the boss is out again.
    for (const auto& [stage, element] : {std::pair{1, EElement::Fire}, std::pair{3, EElement::Plant}}) {
        // NextStage is needed only to enter a summoning stage. The index goes from 0 to 1 by the
        // call, to 2 when the Husk are dead, to 3 by the second call and to 4 by itself.
        boss->NextStage();
        ASSERT_EQ(boss->CurrentStageIndex(), stage);
        ASSERT_TRUE(RunUntil([&] { return boss->State() == EBossStage::waitEnemyWipe; }, 10));
        EXPECT_FALSE(hub->CanTakeDamage.Free());
        // An empty list would let the loop below pass without having checked a single element.
        ASSERT_FALSE(boss->BaseBoss().CurrentSpawnedEnemies().empty());
        for (const auto& enemy : boss->BaseBoss().CurrentSpawnedEnemies()) {
            EXPECT_EQ(enemy->Element(), element);
            Kill(enemy);
        }
        ASSERT_TRUE(RunUntil([&] { return hub->CanTakeDamage.Free() && boss->CurrentStageIndex() == stage + 1; }, 5));
    }
}

using GrebbleTest = RunTest;

// Its dashes leave it anywhere, and it walks back without looking where it goes.
TEST_F(GrebbleTest, NeverGetsStuckInItsArena) {
    StartStage(FirstBossStage);
    Player().CanTakeDamage.Block("Test");
    const Ref<BossAI> boss = FindComponent<BossAI>();
    const Vec2 center = boss->Owner().Position2D();
    // Two calls lead to the stage of index 2, whose script has the dash and the burst that the
    // loop waits for.
    boss->NextStage();
    boss->NextStage();
    for (int round = 0; round < 6; ++round) {
        // The player stands 4 units from the centre at 25, 85, 145, 205, 265 and 325 degrees in
        // turn, which draws the dashes towards all sides of the arena.
        Player().Owner().SetPosition(center + DirectionAt(25 + 60.f * round) * 4.f);
        ASSERT_TRUE(RunUntil([&] { return boss->State() == EBossStage::multipleDash; }, 10));
        // The burst comes only after the walk back, so a boss caught on a wall runs out the 20
        // seconds. The printed round tells which direction did it.
        ASSERT_TRUE(RunUntil([&] { return boss->State() == EBossStage::angleBurst; }, 20)) << round;
    }
}

}  // namespace
