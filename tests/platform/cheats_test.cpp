// The developers' cheat panels, in a real run and in the menu.
#include "combat/weapons/weapons_controller.h"
#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/input/virtual_input.h"
#include "engine/ui/label.h"
#include "platform/developer/cheats.h"
#include "platform/developer/debug_info_manager.h"
#include "platform/developer/menu_cheats.h"
#include "progress/characters/character_sheet.h"
#include "progress/economy/economy_types.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/save/character_save_list.h"
#include "progress/weapons/runtime_weapon.h"
#include "run/loot/drops/drop_behaviour.h"
#include "support/menu_test.h"
#include "support/run_test.h"

namespace {

// Panel() searches the scene again at each call and dereferences what it finds, so a stage has to
// be started before a test uses it.
class CheatsInARun : public RunTest {
protected:
    static Cheats& Panel() { return *FindComponent<Cheats>(); }
    // A press at a point of the panel, counted from the top left as the panel draws.
    void Click(Vec2 fromTopLeft) {
        // The mouse counts its y from the bottom of the screen, so the height has to be turned
        // round: on a screen 1080 high, a point 148 from the top becomes 932.
        VirtualInput::MoveMouse({fromTopLeft.x, Screen::Height() - fromTopLeft.y});
        // The move, the press and the release each get frames of their own, so the panel meets
        // them as separate states. Setting and clearing the button within one frame would leave no
        // frame with the button down.
        Step(2);
        VirtualInput::SetMouseButton(EMouseButton::Left, true);
        Step(2);
        VirtualInput::SetMouseButton(EMouseButton::Left, false);
        Step(2);
    }
};

TEST_F(CheatsInARun, TheTimeKeysWorkWithThePanelHiddenAndOnlySlowingIsBounded) {
    StartStage();
    Play("key PageUp");
    EXPECT_EQ(Time::Scale(), 1);
    // The same PageUp did nothing a moment ago. After P it multiplies the scale by 1.1, and Home
    // then puts it back to exactly 1.
    Play("key P\nkey PageUp");
    EXPECT_FLOAT_EQ(Time::Scale(), 1.1f);
    Play("key Home");
    EXPECT_EQ(Time::Scale(), 1);
    // PageDown halves the scale, so 0.01 becomes 0.005.
    Panel().SetTimescale(0.01f);
    Play("key PageDown");
    EXPECT_FLOAT_EQ(Time::Scale(), 0.005f);
    // Speeding up stays a factor of 1.1 at a large scale as well: 1000 becomes 1100, and slowing
    // down halves that to 550.
    Panel().SetTimescale(1000);
    Panel().SpeedUp();
    EXPECT_FLOAT_EQ(Panel().Timescale(), 1100);
    Panel().SlowDown();
    EXPECT_FLOAT_EQ(Panel().Timescale(), 550);
    // The scale stands at 550 here, so it goes back to 1 before the test ends.
    Panel().SetTimescale(1);
}

class CheatsShown : public CheatsInARun {
protected:
    // The constructor runs before gtest calls SetUp, so the configuration is written before the
    // fixture's own set-up begins.
    CheatsShown() {
        WriteAsset("data/Collections/Global Configuration.json", R"({ "type": "GlobalConfiguration", "_showCheats": true })");
    }
};

TEST_F(CheatsShown, ThePanelOpensOnItsButtonAndMakesThePlayerImmortal) {
    StartStage();
    const float width = Screen::Width(), height = Screen::Height();
    // The button is found by fractions of the screen, 29/30 of the way across and a quarter of the
    // way down: on 1920 by 1080 that is (1856, 270).
    Click({width - width / 30, 2.5f * height / 10});
    ASSERT_TRUE(Panel().IsOpen());
    // The first button below the tabs.
    Click({width / 10, height / 10 + 40});
    EXPECT_TRUE(Panel().IsImmortal());
    const float health = Player().Stats()->CurrentHealth();
    // The same call lowers the health of a player who isn't immortal, as
    // PlayerButtonsHurtHealArmAndMoveThePlayer checks, so an unchanged figure here comes from the
    // immortality.
    Panel().DoDamage();
    EXPECT_EQ(Player().Stats()->CurrentHealth(), health);
}

TEST_F(CheatsInARun, PlayerButtonsHurtHealArmAndMoveThePlayer) {
    StartStage();
    // Toggling twice has to end where it began. If the second call left damage blocked, Free()
    // would be false and DoDamage below would not hurt.
    Panel().ToggleImmortal();
    Panel().ToggleImmortal();
    EXPECT_TRUE(Player().CanTakeDamage.Free());
    const float full = Player().Stats()->MaxHealth();
    Panel().DoDamage();
    EXPECT_LT(Player().Stats()->CurrentHealth(), full);
    Panel().Cure();
    EXPECT_EQ(Player().Stats()->CurrentHealth(), full);

    Panel().ToggleInfiniteAmmo();
    // Free() turns false while the cheat holds the ammunition, and true again once the second
    // toggle lets go.
    EXPECT_FALSE(Player().UseAmmo.Free());
    Panel().ToggleInfiniteAmmo();
    EXPECT_TRUE(Player().UseAmmo.Free());

    ClearSection();
    Panel().GoToPortal();
    // The index is read after GoToPortal but before any further frame runs, so the wait below
    // needs a change of section that happens in the frames that follow.
    const int section = Level().CurrentSectionIndex();
    EXPECT_TRUE(RunUntil([section] { return Level().CurrentSectionIndex() > section; }));
}

TEST_F(CheatsInARun, EnemyButtonsKillAndHurtEveryEnemyAndSpawnNewOnes) {
    StartStage();
    Run(1);
    // This list is taken before the kill and kept, so the loop after KillAll still reaches the
    // enemies that are no longer alive.
    const auto enemies = Level().AliveEnemies();
    ASSERT_FALSE(enemies.empty());
    // The amount is tiny because the check only needs health to fall below its maximum, not by how
    // much.
    Panel().DealDamage(0.001f);
    const auto stats = enemies.front()->GetComponent<StatsController>();
    EXPECT_LT(stats->CurrentHealth(), stats->MaxHealth());
    Panel().KillAll();
    for (const auto& enemy : enemies) EXPECT_TRUE(enemy->GetComponent<StatsController>()->Dead());

    // A cut larger than the current figure stops at 0 instead of going negative. That also makes
    // the next sum exact: 0 plus 2000000 has to read 2000000, which shows no upper limit up to
    // there.
    Panel().ChangeDamagePerSecond(-5000);
    EXPECT_EQ(Panel().DamagePerSecond(), 0);
    Panel().ChangeDamagePerSecond(2000000);
    EXPECT_EQ(Panel().DamagePerSecond(), 2000000);

    const auto mite = Resources::Load<CharacterSheet>("Enemies/Mite");
    Panel().Spawn(mite);
    Step();
    // The new character is recognised by its sheet and by its place, two units along x from the
    // player. The half unit of tolerance leaves room for movement during the one frame that has
    // passed.
    const auto spawned = FindComponents<CharacterDataController>();
    EXPECT_TRUE(std::ranges::any_of(spawned, [&](const auto& character) {
        return character->GetCharacterSheet() == mite &&
               Distance(character->Owner().Position(), Level().Player()->Position() + Vec3{2, 0, 0}) < 0.5f;
    }));
}

TEST_F(CheatsInARun, LootButtonsOpenTheChestsAndPickUpEveryDrop) {
    StartStage();
    Panel().KillAll();
    Run(1.5f);
    // Without a drop lying about at this point, the empty list at the end would prove nothing
    // about PickAll.
    ASSERT_FALSE(FindComponents<DropBehaviour>().empty());
    Panel().PickAll();
    // Picking up takes time, so the drops get a second to disappear before they are counted.
    Run(1);
    EXPECT_TRUE(FindComponents<DropBehaviour>().empty());
}

class MenuCheatsTest : public GameTest {};

TEST_F(MenuCheatsTest, UnlockingAnAreaOpensItsStagesOnEveryDifficultyAndLeavesTheAnimations) {
    MenuCheats::UnlockAll(22, false);
    for (int difficulty = 0; difficulty < PlayerSave::DIFFICULTY_COUNT; ++difficulty) {
        // Counting the true entries catches too many as well as too few: exactly 22 stages must be
        // open on each difficulty.
        const auto& stages = Save().GetStageUnlockFromDificulty(difficulty);
        EXPECT_EQ(std::count(stages.begin(), stages.end(), true), 22) << difficulty;
    }
    EXPECT_FALSE(Save().GetCharacterSaveList().GetCharacter(1)->HasPlayedAnimation);
    // The second argument decides whether the animations are marked as played. The same character
    // was still unmarked after the call with false.
    MenuCheats::UnlockAll(45, true);
    EXPECT_TRUE(Save().GetCharacterSaveList().GetCharacter(1)->HasPlayedAnimation);
}

TEST_F(MenuCheatsTest, GiftsReachTheSaveWithoutSavingIt) {
    const int bounty = Save().GetCurrencyValue(ECurrencyType::SoftCurrency);
    MenuCheats::GetIngredients(1000);
    // The soft currency grows by ten for each unit asked for, so 1000 gives 10000.
    EXPECT_EQ(Save().GetCurrencyValue(ECurrencyType::SoftCurrency), bounty + 10000);
    // The check that follows compares two currencies with each other rather than with an earlier
    // figure: keys and hard currency have to end level.
    MenuCheats::GetIngredients(1);
    EXPECT_EQ(Save().GetCurrencyValue(ECurrencyType::KeyCurrency) - Save().GetCurrencyValue(ECurrencyType::HardCurrency),
              0);
    const int recipes = Save().RuntimeWeapons().front()->RecipeCount();
    MenuCheats::GetAllRecipes();
    EXPECT_EQ(Save().RuntimeWeapons().front()->RecipeCount(), recipes + 1000);

    // This is a reference to the save's own object, so the checks below see what the cheat
    // changes. The argument 0 picks the first quorin.
    RuntimeQuorin& quorin = *Save().RuntimeQuorins().front();
    MenuCheats::GetQuorinXp(0);
    EXPECT_TRUE(quorin.IsUnlocked());
    EXPECT_TRUE(quorin.CanRankUp());

    MenuCheats::UnlockCharacter(3);
    EXPECT_TRUE(Save().GetCharacterSaveList().GetCharacter(3)->Unlocked);
    // None of the gifts above may have written the profile, so its file still doesn't exist.
    EXPECT_FALSE(Files::Exists(SaveFile::PathFor(SaveFile::CurrentProfileName())));
}

TEST_F(MenuCheatsTest, FixSaveSavesAndAsksBeforeTheRepairScreen) {
    MenuCheats::FixSave();
    // The file is there before the dialog has been answered, so saving doesn't wait for Ok. Only
    // the change of scene does.
    EXPECT_TRUE(Files::Exists(SaveFile::PathFor(SaveFile::CurrentProfileName())));
    Driver(App()).RunScript("until shown Dialog/Window/Ok\ntap Dialog/Window/Ok\nuntil scene FixSave");
}

TEST_F(MenuCheatsTest, TheBuildLabelIsHiddenInAPlayersBuild) {
    DebugInfoManager::Instance()->Warmup();
    Step();
    EXPECT_FALSE(DebugInfoManager::Instance()->Owner().Find("Label")->IsActiveSelf());
    // The wait leaves time for a file to be written, so its absence means that the key did
    // nothing.
    Driver(App()).RunScript("key F12\nwait 0.1");
    EXPECT_FALSE(Files::Exists(Home() + "/ss.png")) << "a player's build takes no screenshots";
}

// In the hub, what the cheats open is presented as if it had been won.
class MenuCheatsInTheHub : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The save has to be in the home folder before the launch, since the game started by
        // LaunchToHub is meant to run on it.
        PutSaveInHome(FirstStageWon(), false);
        LaunchToHub();
    }
};

TEST_F(MenuCheatsInTheHub, ACharacterUnlockedByACheatIsRevealed) {
    MenuCheats::UnlockCharacter(static_cast<int>(ECharacter::Quillan));
    EXPECT_TRUE(RunUntil([] { return IsShown("CharacterAnimation/Figure/Icon"); }, 5));
    // The animation is marked as played later than it is shown, so this wait is allowed 30 seconds
    // where the first has 5.
    EXPECT_TRUE(RunUntil([] { return Save().GetCharacterSaveList().GetCharacter(ECharacter::Quillan)->HasPlayedAnimation; }, 30));
}

class DebugInfoShown : public GameTest {
protected:
    DebugInfoShown() {
        WriteAsset("data/Collections/Global Configuration.json", R"({ "type": "GlobalConfiguration", "_showDebugInfo": true })");
        WriteAsset("data/Collections/Version Configuration.json", R"({ "type": "VersionConfig", "Version": "0.9.1" })");
    }
};

TEST_F(DebugInfoShown, TheBuildLabelNamesTheVersion) {
    DebugInfoManager::Instance()->Warmup();
    Step();
    const auto label = DebugInfoManager::Instance()->Owner().Find("Label");
    EXPECT_TRUE(label->IsActiveSelf());
    EXPECT_EQ(label->GetComponent<Label>()->Text(), "Build 0.9.1");
}

TEST_F(DebugInfoShown, TheFrameRateStandsBesideTheBuild) {
    DebugInfoManager::Instance()->Warmup();
    // The counter needs a run of frames to measure before its text is worth reading, unlike the
    // version label, which is checked after one.
    for (int frame = 0; frame < 60; ++frame) Step();
    const auto fps = DebugInfoManager::Instance()->Owner().Find("Label/Fps");
    ASSERT_TRUE(fps && fps->IsActive());
    EXPECT_EQ(fps->GetComponent<Label>()->Text(), "60 FPS");
}

TEST_F(DebugInfoShown, F12SavesAScreenshot) {
    DebugInfoManager::Instance()->Warmup();
    Step();
    Driver(App()).RunScript("key F12\nwait 0.1");
    // A PNG file begins with the byte 0x89 and the letters PNG. The hex escape ends at the P,
    // which is not a hex digit.
    EXPECT_TRUE(Files::Read(Home() + "/ss.png").starts_with("\x89PNG"));
}

}  // namespace
