/*
 * Runs a boss on short scripts written in JSON and checks what each action does to its movement,
 * shots, summons and stages. SpawnBoss pastes the stages and settings into a variant of Grebble
 * and keeps two references, boss for the script and hub for health and damage, which the helpers
 * and tests share. Stage builds one stage out of actions, and SpawnDoing wraps a single action
 * between a short idle and a long rest. Tests then let time pass, or collect launches with
 * WatchShots, and compare angles, places and lost health with values that follow from the script.
 * The last two tests use other bosses: one driven by weapons alone, and a dungeon guardian.
 */
#include <fmt/ranges.h>

#include "combat/projectiles/projectile_homing.h"
#include "combat/weapons/player_runtime_stats.h"
#include "enemies/ai/ai_entity.h"
#include "enemies/bosses/boss_ai.h"
#include "enemies/bosses/boss_weapon_controller.h"
#include "enemies/bosses/boss_weapons_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/message_router.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "fight_test.h"
#include "run/loot/loot_drop_behaviour.h"
#include "run/messages.h"

namespace {

// Short enough that a round of a script passes quickly, which the tests that count rounds or need
// a moment before an action rely on.
constexpr const char* Idle = R"({"_action": "idle", "time": 0.1})";
// Outlasts every test here, so a script that ends with it does not start over.
constexpr const char* Rest = R"({"_action": "idle", "time": 100})";

// Variants of Grebble with scripts of their own, and a fourth weapon that homes.
class BossTest : public FightTest {
protected:
    // The same point as the position in SpawnBoss; the two have to change together.
    static constexpr Vec2 Center{0, 2};

    void SetUp() override {
        // The scripts' weaponIndex counts along this list from 0, so 2 is the mortar and 3 the
        // missile. With 1000 health, a _healthPercentage of 0.8 means 800 points.
        WriteAsset("data/TestBoss.json", R"({"extends": "Bosses/Grebble", "_health": 1000, "_equipedWeapons": [
            "Weapons/Enemy/Orb", "Weapons/Enemy/Bullet", "Weapons/Enemy/Mortar", "Weapons/Enemy/Missile"]})");
        FightTest::SetUp();
        MovePlayer({-6, -3});
    }

    // The arguments are raw JSON: stages is a comma-separated list of stage objects without its
    // brackets, controller is laid over the weapon controller, and summons becomes _baseBoss. The
    // Frost child stays still until something plays it, and serves the test of the element mode.
    // The step at the end gives the new boss a first frame before a test looks at it.
    void SpawnBoss(const std::string& stages, const std::string& controller = "{}", const std::string& summons = "{}") {
        boss = Build(R"({"template": "bosses/grebble", "position": [0, 2], "components": {
            "CharacterDataController": {"_defaultCharacter": "TestBoss"},
            "BossAI": {"_changeStateLoopTime": 0.5, "_baseBoss": )" +
                     summons + R"(, "_stages": [)" + stages + R"(]}},
            "overrides": {"Weapons": {"components": {"BossWeaponController": )" +
                     controller + R"(}}},
            "children": [{"name": "Frost", "components": {"ParticleSystem": {"sprites": ["fx/basic/dot"],
                "playOnEnable": false, "loop": true, "duration": 1, "rate": 60, "life": 0.1}}}]})")
                   ->GetComponent<BossAI>();
        hub = boss->GetComponent<CharacterDataController>();
        Step();
    }

    // The ending goes directly in front of "_actions", so unless it is empty it must finish with a
    // comma of its own.
    static std::string Stage(std::initializer_list<std::string> actions, const std::string& ending = "") {
        return "{" + ending + R"("_actions": [)" + fmt::format("{}", fmt::join(actions, ", ")) + "]}";
    }

    // Performs the action once, without tell or rest.
    void SpawnDoing(const std::string& action, const std::string& controller = "{}") {
        // The action is a list of JSON members without braces, since it is joined to the two zero
        // times here. The rest behind it keeps the script from coming round to it again.
        SpawnBoss(Stage({Idle, R"({"anticipationTime": 0, "afterActionTime": 0, )" + action + "}", Rest}), controller);
    }
    // Returns the seconds that passed until the boss entered the state.
    float RunUntilState(EBossStage state) {
        const auto reached = [&] { return boss->State() == state; };
        return TimeUntil(reached);
    }

    // Goes through the ordinary damage path, so a boss that is hiding can turn the hit down.
    void Hurt(float damage) { hub->Stats()->TakeDamage(PlainHit(damage), {}, {}); }
    Vec2 Position() const { return boss->Owner().Position2D(); }
    Vec2 Velocity() const { return boss->GetComponent<Rigidbody>()->Velocity(); }
    // Returned by value, so a test may kill the enemies while it loops over them.
    std::vector<Ref<StatsController>> Summoned() const { return boss->BaseBoss().CurrentSpawnedEnemies(); }

    Ref<BossAI> boss;
    Ref<CharacterDataController> hub;
};

TEST_F(BossTest, StagesEndByRoundsOrByHealthOneAtATime) {
    // The first stage also has a _healthPercentage of 1, which the first point of damage already
    // undercuts. It must still wait for its rounds: three of two 0.1-second idles make 0.6
    // seconds, hence about 0.65 below.
    SpawnBoss(Stage({Idle, Idle}, R"("_stageChange": "count", "_count": 3, "_healthPercentage": 1, )") + "," +
              Stage({Idle}, R"("_healthPercentage": 0.8, )") + "," + Stage({Idle}, R"("_healthPercentage": 0.6, )") +
              "," + Stage({Idle}, R"("_healthPercentage": 0.4, )"));
    Hurt(1);
    EXPECT_TRUE(FindObject("Torso/Armor"));
    EXPECT_NEAR(TimeUntil([&] { return boss->CurrentStageIndex() == 1; }), 0.65f, 0.08f);
    // The second stage ends by health, so any number of rounds must leave it where it is.
    Run(2);
    EXPECT_EQ(boss->CurrentStageIndex(), 1);
    EXPECT_FALSE(FindObject("Torso/Armor"));

    // Health falls from 999 to 299, below the limits of the second, third and fourth stage alike,
    // yet one hit may end only one stage. The next hit ends the third.
    Hurt(700);
    EXPECT_EQ(boss->CurrentStageIndex(), 2);
    Hurt(1);
    Hurt(1);  // There is no stage after the last.
    Run(1);
    EXPECT_EQ(boss->CurrentStageIndex(), 3);
}

TEST_F(BossTest, AStageChangeStopsTheBodyAndItsLoopIsNotLost) {
    // Nine seconds is longer than the test, so a walk ends here only by being cut off.
    const auto walk = [](const std::string& loop) {
        return R"({"_action": "randomWalk", "anticipationTime": 0, "speed1": 0.2, "time": 9, "_sound2": ")" + loop +
               "\"}";
    };
    const std::string first = "event:/Bosses/WalkLoop", second = "event:/Bosses/HoverLoop";
    SpawnBoss(Stage({walk(first)}, R"("_healthPercentage": 0.5, )") + "," + Stage({walk(second)}));
    Run(0.2f);
    EXPECT_NEAR(Length(Velocity()), 0.2f, 0.01f);
    // Leaves 400 of 1000, under the limit of one half, in the middle of the walk. The body has to
    // stand still in the same frame, before the next action sets a speed.
    Hurt(600);
    EXPECT_EQ(Velocity(), Vec2(0));
    Run(1);
    // The action that started the first loop never reached its end, so the stage change has to
    // stop the sound. The second must play once, not once per round.
    EXPECT_EQ(Audio::PlayingCount(first), 0);
    EXPECT_EQ(Audio::PlayingCount(second), 1);

    Hurt(400);  // Exactly lethal, so no stage ends.
    EXPECT_EQ(Velocity(), Vec2(0));
    Run(0.2f);
    EXPECT_EQ(Audio::PlayingCount(second), 0);
}

TEST_F(BossTest, AFanSweepsFromEitherHand) {
    const auto fan = [](int hand) {
        return fmt::format(R"({{"_action": "angleBurst", "handIndex": {}, "projectile": "@projectiles/enemy/orb",
            "shotCount": 3, "anticipationTime": 0.3, "afterActionTime": 0}})",
                           hand);
    };
    SpawnBoss(Stage({fan(0), fan(1), Rest}));
    const auto shots = WatchShots(1.3f);
    ASSERT_EQ(shots.size(), 6u);
    // Three shots 30 degrees apart for each hand, turning in opposite directions: the first hand
    // goes from -105 up to -45, the second is its mirror image about -90 and goes from -75 down to
    // -135.
    const float expected[] = {-105, -75, -45, -75, -105, -135};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(shots[i].angle, expected[i], 0.01f) << i;
    // Shots 1 and 4 are the middle ones of the two fans, and show that each fan leaves from its
    // own side of the body.
    EXPECT_LT(shots[1].position.x, -0.5f);
    EXPECT_GT(shots[4].position.x, 0.5f);
}

TEST_F(BossTest, AStreamFollowsThePlayer) {
    // The long interval leaves time to move the player between the two shots, so the second can
    // hit only if it is aimed anew.
    SpawnDoing(R"("_action": "automaticShot", "projectile": "@projectiles/enemy/orb", "vfx": "@effects/tells/quick",
        "shotCount": 2, "shotInterval": 2.6)");
    TimeUntil([&] { return HealthLost(player) > 0; }, 2.5f);
    EXPECT_EQ(HealthLost(player), 18);
    MovePlayer({4, 0});
    TimeUntil([&] { return HealthLost(player) > 18; }, 3);
}

TEST_F(BossTest, ASpinStartsHalfItsArcFromThePlayer) {
    // Level with the centre and to its right, so the player is at angle 0.
    MovePlayer({9, 2});
    SpawnDoing(R"("_action": "spinAttack", "projectile": "@projectiles/enemy/orb", "shotCount": 4, "archAngle": 180)",
               R"({"_customShotOrigins": ["."]})");
    const auto shots = WatchShots(0.6f);
    ASSERT_EQ(shots.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // Half of the arc of 180 is 90, and four shots make steps of 45, so they leave at 135,
        // 180, 225 and 270 degrees. DeltaAngle makes the comparison hold for an angle reported as
        // -135 instead of 225.
        EXPECT_NEAR(DeltaAngle(shots[i].angle, 135 + 45.f * i), 0, 0.1f) << i;
        EXPECT_NEAR(Distance(shots[i].position, Center), 2, 0.1f) << i;
    }
}

TEST_F(BossTest, ShellsRainOnThePlayerOrOnTheCentre) {
    const std::string rain = R"({"_action": "grenadeRain", "weaponIndex": 2, "projectile": "@projectiles/enemy/shell",
        "shotCount": 1, "area": 0.2, "anticipationTime": 0, "afterActionTime": 2, "bool1": )";
    // With bool1 true the shell is meant for the centre, with false for the player. The first
    // therefore costs the player nothing, and the second takes 16.
    SpawnBoss(Stage({rain + "true}", rain + "false}", Rest}));
    Run(0.5f);
    // The area of 0.2 is how far a mark may stray from its target; the rest is rounding.
    EXPECT_LT(Distance(FindObject("Mark")->Position2D(), Center), 0.21f);
    Run(1.4f);
    EXPECT_EQ(HealthLost(player), 0);
    Run(2);
    EXPECT_EQ(HealthLost(player), 16);
}

TEST_F(BossTest, AWeaponsFireModeMakesShotsHomeOrLob) {
    const std::string shot = R"({"_action": "angleBurst", "shotCount": 1, "anticipationTime": 0, "afterActionTime": 0,)";
    SpawnBoss(Stage({shot + R"("weaponIndex": 3, "projectile": "@projectiles/enemy/missile"})",
                     shot + R"("weaponIndex": 2, "projectile": "@projectiles/enemy/shell"})", Rest}));
    // The launches come in the order of the script, the missile first and the shell second.
    const auto shots = WatchShots(0.5f);
    ASSERT_EQ(shots.size(), 2u);
    const float lob = Distance(FindObject("Mark")->Position2D(), shots[1].position);
    EXPECT_TRUE(lob > 2 && lob < 7.01f) << lob;
    Run(1.5f);
    // The player stands far to the left, so a homing missile must be flying left by now, whatever
    // its angle was at launch.
    EXPECT_LT(shots[0].projectile.As<ProjectileHoming>()->Velocity().x, 0);
}

TEST_F(BossTest, MovesSidewaysAndReturnsToTheCentreThatStayedBehind) {
    SpawnBoss(Stage({R"({"_action": "move"})", R"({"_action": "returnToCenter", "speed1": 5, "afterActionTime": 0})",
                     Rest}));
    const float seconds = RunUntilState(EBossStage::returnToCenter);
    EXPECT_TRUE(seconds > 0.7f && seconds < 1.55f) << seconds;
    // The sideways move goes left at 3 units a second: after exactly one second the boss would be
    // at (-3, 2). The centre must not have moved along, or the return would lead nowhere.
    EXPECT_NEAR(Distance(Position(), Center + Vec2(-3 * seconds, 0)), 0, 0.15f);
    RunUntilState(EBossStage::idle);
    EXPECT_LT(Distance(Position(), Center), 0.55f);
    EXPECT_EQ(Velocity(), Vec2(0));
}

TEST_F(BossTest, ADashBouncesAndHurtsOnEveryFrameButPassesThroughAnEvasion) {
    const std::string dash = R"({"_action": "multipleDash", "speed1": 10, "bounces": 2, "damage": 1,
        "vfx": "@effects/husk/thud", "anticipationTime": 0, "afterActionTime": 0})";
    // Without a rest at the end the script repeats, which provides the second dash for the second
    // half of the test.
    SpawnBoss(Stage({Idle, dash, R"({"_action": "returnToCenter", "speed1": 9, "afterActionTime": 0})"}));
    // Straight below the boss, so the dash runs down through the player, bounces and comes up
    // through them again.
    MovePlayer({0, -2});
    player->Stats()->Invulnerable.Block("Evasion");
    // An upward speed above 9 of the dash's 10 marks the first bounce, and the place shows that it
    // happened at the lower wall.
    TimeUntil([&] { return Velocity().y > 9; });
    EXPECT_LT(Position().y, -6);
    RunUntilState(EBossStage::returnToCenter);
    EXPECT_GT(Position().y, 4);
    EXPECT_EQ(HealthLost(player), 0);

    player->Stats()->Invulnerable.Release("Evasion");
    TimeUntil([&] { return Position().y < -5; });
    // Each frame of contact costs 1 point, so the loss counts the frames the boss spent passing
    // over the player. The tolerance allows for a few frames at either edge.
    EXPECT_NEAR(HealthLost(player), 16, 3);
}

TEST_F(BossTest, HidesUntilWhatItSummonedIsDead) {
    SpawnBoss(Stage({Idle, R"({"_action": "hide", "anticipationTime": 0})",
                     R"({"_action": "spawn", "anticipationTime": 0, "afterActionTime": 0.5})",
                     R"({"_action": "waitEnemyWipe"})", R"({"_action": "show"})", Rest}));
    Run(2);
    // The same hit of 10 is tried twice: it must cost nothing while the boss hides, and the full
    // 10 once it has come out.
    Hurt(10);
    EXPECT_EQ(HealthLost(hub), 0);
    EXPECT_TRUE(FindObject("Shield/Bubble"));
    ASSERT_EQ(Summoned().size(), 4u);
    for (const auto& enemy : Summoned()) {
        Run(0.2f);
        // Checked before each kill, the last one included, so with a single enemy left of the four
        // the boss must still be waiting.
        EXPECT_EQ(boss->State(), EBossStage::waitEnemyWipe);
        enemy->TakeDamageSpecial(1000);
    }
    Run(0.7f);
    Hurt(10);
    EXPECT_EQ(HealthLost(hub), 10);
    EXPECT_FALSE(FindObject("Shield/Bubble"));
}

TEST_F(BossTest, ACutsceneRepeatsTheFirstActionWithoutHidingForGood) {
    SpawnBoss(Stage({R"({"_action": "hide", "anticipationTime": 0.1})", R"({"_action": "show"})", Rest}));
    RaiseMessage(MessageTypes::CutsceneStart{});
    // Ten times the tell of 0.1 seconds. Outside a cutscene the script would have reached its rest
    // by now.
    Run(1);
    EXPECT_EQ(boss->State(), EBossStage::hide);
    RaiseMessage(MessageTypes::CutsceneEnd{});
    RunUntilState(EBossStage::idle);
    // However often the hiding was repeated, one show has to lift it completely.
    EXPECT_TRUE(hub->CanTakeDamage.Free());
}

TEST_F(BossTest, SummonsFromEverySetAndLeavesEarlierEnemiesWhole) {
    // No rest follows, so the boss summons again and again for two seconds, and both sets get
    // their chance.
    SpawnBoss(Stage({R"({"_action": "spawn", "anticipationTime": 0, "afterActionTime": 0.1})"}), "{}",
              R"({"_enemiesSets": [{"_enemyList": ["Enemies/Mite"]}, {"_enemyList": ["Enemies/Tusk"]}]})");
    Run(2);
    std::set<bool> melee;
    for (const auto& enemy : FindComponents<AIEntity>()) {
        melee.insert(enemy->Melee());
        // Later waves must not strip anything from the enemies of earlier ones, so each must still
        // have its stats.
        EXPECT_TRUE(enemy->GetComponent<StatsController>());
        EXPECT_NEAR(Distance(enemy->Owner().Position2D(), Center), 3.6f, 1.2f);
    }
    // The set holds at most true and false; both are there only if the ranged Mite and the melee
    // Tusk have each been summoned.
    EXPECT_EQ(melee.size(), 2u);
}

TEST_F(BossTest, InElementModeTheElementChoosesShieldAndSummons) {
    SpawnBoss(Stage({R"({"_action": "changeElement", "element": "Ice", "anticipationTime": 0, "afterActionTime": 0})",
                     R"({"_action": "hide", "anticipationTime": 0})",
                     R"({"_action": "spawn", "anticipationTime": 0, "afterActionTime": 1})", R"({"_action": "show"})",
                     Rest}),
              R"({"_useElementForEverything": true, "_elementalShields": ["../Frost"], "_elements": [
                  {"_element": "Ice", "_shieldParticle": "../Frost", "_changeStageParticle": "@effects/husk/thud",
                   "_enemiesSets": [{"_enemyList": ["Enemies/Wisp"]}]}]})");
    const auto frost = FindObject("Frost")->GetComponent<ParticleSystem>();
    Run(0.4f);
    // By now the script has changed element, hidden and summoned: the thud comes from the change,
    // the frost from the shield, and the single Wisp from the set listed under Ice.
    EXPECT_TRUE(FindObject("thud(Clone)"));
    EXPECT_GT(frost->ParticleCount(), 0);
    ASSERT_EQ(Summoned().size(), 1u);
    EXPECT_EQ(Summoned()[0]->Element(), EElement::Ice);
    Run(1.2f);
    // Once the boss shows itself the shield stops, and with a life of 0.1 seconds its last
    // particles are soon gone.
    EXPECT_EQ(frost->ParticleCount(), 0);
}

TEST_F(BossTest, PutsThreeChestsRoundTheCentre) {
    WriteAsset("templates/test_chest.json", R"({"components": {"LootDropBehaviour": {}}})");
    SpawnBoss(Stage({Rest}), "{}", R"({"_chestModel": "@test_chest", "_chestLoot": {"_softCurrencyDrop": {"_count": 7}}})");
    // Called directly, so neither a death nor a first win is needed to get the chests.
    boss->BaseBoss().DropChests();
    const auto chests = FindObjects("test_chest(Clone)");
    ASSERT_EQ(chests.size(), 3u);
    for (const auto& chest : chests) {
        // Each chest lies at its own distance, between 1 and 2 units from the centre.
        EXPECT_NEAR(Distance(chest->Position2D(), Center), 1.5f, 0.501f);
        EXPECT_EQ(chest->GetComponent<LootDropBehaviour>()->Currencies()[1], 7);
    }
}

TEST_F(BossTest, ABossWithoutStagesBurstsAtThePlayerAndFiresItsSpecialFromEachHandInTurn) {
    // Full accuracy makes the angles exact, and a burst of two makes every direction of a volley
    // appear twice.
    WriteAsset("data/Twin.json", R"({"extends": "Weapons/Enemy/Pellet", "_accuracy": 1, "_spreadMultiplier": 1,
        "_fireRate": 30, "_burstSize": 2, "_burstFireRate": 600})");
    WriteAsset("data/Lesser.json", R"({"extends": "Bosses/Grebble", "_equipedWeapons": ["Twin", "Twin"]})");
    GlobalStatsManager::PlayerStats().EquipedWeaponIndex = 2;  // More than the boss has.
    MovePlayer({9, 1.5f});
    const auto lesser = Build(R"({"template": "characters/target", "position": [0, 2], "components": {
        "CharacterDataController": {"_onCharacterLoad": [{"call": "StatsController.OnLoadCharacter"},
            {"call": "BossWeaponsController.OnLoadCharacter"}]},
        "BossWeaponsController": {"_data": ".", "_customShotOrigins": ["A", "B"], "_cooldown": 0.8,
            "_chargeFX": "Effects/Husk/Summon", "_specialProjectile": "@projectiles/enemy/orb"},
        "BossAttackDriver": {"_weapons": ".", "_stats": "."}},
        "children": [{"name": "A", "position": [-1, 0]}, {"name": "B", "position": [1, 0]}]})");
    // Loading the sheet sets off the two calls listed above, the stats first and the weapons after
    // them.
    lesser->GetComponent<CharacterDataController>()->LoadCharacter(Resources::Load<CharacterSheet>("Lesser"));

    std::vector<float> specialPlaces, volleyAngles;
    for (const Launch& shot : WatchShots(2.8f)) {
        // The special goes straight down and the volleys go towards the player on the right, so
        // the angle alone tells them apart.
        if (Approximately(shot.angle, -90)) {
            specialPlaces.push_back(shot.position.x);
        } else {
            volleyAngles.push_back(Round(shot.angle));
        }
    }
    // A cooldown of 0.8 seconds fits three times into 2.8, at 2.4 for the last. The hands
    // alternate, beginning with B at x = 1.
    ASSERT_EQ(specialPlaces.size(), 3u);
    EXPECT_EQ(specialPlaces[0], 1);
    EXPECT_EQ(specialPlaces[1], -1);
    // Sorted because only the angles and their number matter here, not the order within a volley.
    std::ranges::sort(volleyAngles);
    EXPECT_EQ(volleyAngles, (std::vector<float>{-10, -10, 0, 0, 10, 10}));
}

// A floor loads its enemies at once and puts them away until the player reaches their room.
TEST_F(BossTest, TheDungeonGuardianAttacksOnceItsRoomOpensThoughItWasLoadedLongBefore) {
    const auto guardian = Spawn({0, 2}, "Bosses/Gnarl");
    guardian->Owner().SetActive(false);
    Run(5);
    guardian->Owner().SetActive(true);

    // As with the boss above, -90 marks the special. Both kinds of attack must appear, so the time
    // spent inactive may have stopped neither.
    const std::vector<Launch> shots = WatchShots(4);
    EXPECT_TRUE(std::ranges::any_of(shots, [](const Launch& shot) { return !Approximately(shot.angle, -90); }))
        << "no burst at the player";
    EXPECT_TRUE(std::ranges::any_of(shots, [](const Launch& shot) { return Approximately(shot.angle, -90); }))
        << "no seed fired straight down";
}

}  // namespace
