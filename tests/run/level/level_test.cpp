/*
 * Runs tiny hand-written rooms to check how sections follow each other: when a room counts as
 * clear, what its portal and chests do, and when the next room wakes. The fixture writes the room
 * templates in its constructor, so they exist before a test names them in StartSections. From
 * there the tests place the player by setting the position, clear or leave rooms through the
 * RunTest helpers, and let time pass with Run.
 */
#include "engine/audio/audio.h"
#include "engine/core/message_router.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/label.h"
#include "run/interaction/interaction_behaviour.h"
#include "run/loot/drops/drop_behaviour.h"
#include "run/messages.h"
#include "support/run_test.h"

namespace {

class Levels : public RunTest {
protected:
    Levels() {
        WriteSection("empty", R"("P::::C....X")");
        WriteSection("pair", R"("P.....2...X", "...........")");
        WriteAsset("templates/challenge.json",
                   R"({"template": "pair", "overrides": {"Manager:SectionManager._isChallenge": true}})");
    }

    // rows is pasted into a JSON array as it is, so it must be one or more quoted strings with
    // commas between them.
    void WriteSection(const std::string& name, const std::string& rows) {
        WriteAsset("templates/" + name + ".json",
                   R"({"template": "sections/planet/base", "overrides": {"Room:Room.rows": [)" + rows + "]}}");
    }
    static void StandOn(const SceneObject& object) { Player().Owner().SetPosition(object.Position()); }
    static void StepOff() { Player().Owner().SetPosition(Level().CurrentSection()->PlayerStartPosition()); }
    Ref<Label> CountEnemiesLeft() {
        return Build(R"({"rect": {}, "components": {"Label": {}, "EnemiesLeftDisplay": {"_tmpro": "."}}})")->GetComponent<Label>();
    }
};

TEST_F(Levels, ThePortalLeadsOnAndTheNextSectionWakesAfterTheTransition) {
    StartSections({"pair", "challenge"});
    EXPECT_FALSE(IsPortalOpen());
    ClearSection();
    StandOn(Level().Portal()->Owner());
    ASSERT_TRUE(RunUntil([] { return Level().CurrentSectionIndex() == 1; }));
    // The first room is no challenge and the second is, so the frame of the portal tells what lies
    // beyond it.
    EXPECT_EQ(FindObject("Portal(Clone)/Look/Frame")->GetComponent<SpriteRenderer>()->GetSprite()->Name(), "challenge_frame");

    // The times add up from here: at 0.6 seconds the player stands in the new room but cannot
    // move, at 1.15 they can move and no enemy has come, and at 1.4 both enemies are there.
    Run(0.6f);
    EXPECT_LT(Distance(Player().Owner().Position(), Level().CurrentSection()->PlayerStartPosition()), 0.01f);
    EXPECT_NEAR(Player().Owner().Position().x, GameplaySceneInitializer::SectionSpacing, 12);
    // The player starts at the room's edge, and the view, which may show a little past the room, keeps it clear of its own.
    const Rect view = Camera::Main()->VisibleArea();
    const Vec2 at = Player().Owner().Position2D();
    // The smallest of the distances to the four edges of the view, so one check covers them all.
    EXPECT_GT(std::min({at.x - view.x, view.Max().x - at.x, at.y - view.y, view.Max().y - at.y}), 2.5f);
    EXPECT_FALSE(Player().CanMove.Free());
    // A late death in the room behind must not clear this one before it has woken.
    Level().OnEnemyDefeated({});
    Run(0.55f);
    EXPECT_TRUE(Player().CanMove.Free());
    EXPECT_TRUE(Level().AliveEnemies().empty());
    Run(0.25f);
    EXPECT_EQ(Level().AliveEnemies().size(), 2);
    EXPECT_FALSE(IsPortalOpen());
}

TEST_F(Levels, TheEndChestComesOnceAndOnlyOnTheFirstWin) {
    StartSections({"pair"});
    // Taken before the room is cleared, while the enemy is still in the list of the living. Its
    // defeat is then reported once more, which must not bring a second chest.
    const Ref<SceneObject> enemy = Level().AliveEnemies().front();
    ClearSection();
    Level().OnEnemyDefeated(enemy);
    Run(0.5f);
    EXPECT_EQ(FindObjects("EndChest(Clone)").size(), 1);

    // The first run never went through its portal, so clearing its last section was enough to make
    // this start bring no chest.
    StartStage();
    ClearSection();
    Run(0.5f);
    EXPECT_FALSE(FindObject("EndChest(Clone)"));
}

TEST_F(Levels, AnEmptyLastSectionIsClearAtOnceAndItsChestsAreEmptiedOnTheWayOut) {
    StartSections({"empty"});
    EXPECT_TRUE(IsPortalOpen());
    EXPECT_EQ(FindObject("EndChest(Clone)")->Position(), Level().CurrentSection()->PortalSpawnPosition());
    WinRun();
    // One is the room's own chest, the other the end chest.
    EXPECT_EQ(FindObjects("Look/Open").size(), 2);
    EXPECT_FALSE(FindComponent<DropBehaviour>());
    // Past the last section, the last one answers.
    EXPECT_TRUE(Level().GetTileNameAtPosition(Player().Owner().Position()));
}

TEST_F(Levels, AChestOpensOnlyAfterAnUnbrokenHold) {
    StartSections({"empty", "empty"});
    const Ref<SceneObject> chest = Level().CurrentSection()->Chests().at(0);
    const auto target = chest->GetComponentInChildren<InteractionBehaviour>();
    int opened = 0;
    target->OnInteractionTrigger.AddListener([&] { ++opened; });
    // Less than a full hold, while two of them make 1.4 times the need. The first hold is broken
    // by stepping off, so if separate holds were added up, the chest would be open when the count
    // is still expected to be 0.
    const float most = 0.7f * target->InteractionTime();

    StandOn(*chest);
    Run(most);
    EXPECT_TRUE(FindObject("Indicator(Clone)/Holder"));
    StepOff();
    Run(0.1f);
    EXPECT_FALSE(FindObject("Indicator(Clone)"));

    StandOn(*chest);
    // Standing on the chest for 2 seconds while blocked must count for nothing; the hold begins at
    // the release.
    Player().Stats()->CanInteract.Block("Test");
    Run(2);
    Player().Stats()->CanInteract.Release("Test");
    Run(most);
    EXPECT_EQ(opened, 0);
    Run(most);
    EXPECT_EQ(opened, 1);
    // An opened chest ignores a further trigger, even a direct one.
    target->TriggerInteraction();
    EXPECT_EQ(opened, 1);
}

TEST_F(Levels, ThePortalIsEnteredOnceWhateverElseEnds) {
    StartSections({"empty", "pair"});
    RaiseMessage(MessageTypes::CutsceneEnd{});
    EXPECT_EQ(Level().CurrentSectionIndex(), 0);
    TakePortal();
    // The room has been left already, so neither the late message nor a second activation may
    // bring about another move.
    RaiseMessage(MessageTypes::CutsceneEnd{});
    Level().Portal()->ActivatePortal();
    EXPECT_EQ(Level().CurrentSectionIndex(), 1);
}

TEST_F(Levels, StepsSoundLikeTheGroundUnderfoot) {
    StartSections({"empty", "empty"});
    const auto hearsWalkingFrom = [this](float x, const char* sound) {
        Player().Owner().SetPosition(Vec2(x, 0));
        // The wait comes before the walk so that the steps of an earlier one can die away and are
        // not counted.
        Play("wait 1\nkey D 0.3");
        return Audio::PlayingCount(sound) > 0;
    };
    // The room's row has ':' to the left of its C and '.' to the right, and the two walks start on
    // either side of it.
    EXPECT_TRUE(hearsWalkingFrom(-4, "event:/Footsteps/Sand"));
    EXPECT_TRUE(hearsWalkingFrom(1, "event:/Footsteps/Grass"));
}

// The counter is a developer's: it shows only where the build label does.
class LevelsForDevelopers : public Levels {
protected:
    // Written in the constructor, so the setting is in place before the fixture's SetUp runs.
    LevelsForDevelopers() {
        WriteAsset("data/Collections/Global Configuration.json", R"({ "type": "GlobalConfiguration", "_showDebugInfo": true })");
    }
};

TEST_F(LevelsForDevelopers, TheCounterCountsTheSectionsEnemiesDown) {
    StartSections({"empty", "pair"});
    // Built in the empty first room, so it has to follow the change of section by itself: with one
    // of two enemies killed it reads 1/2.
    const auto counter = CountEnemiesLeft();
    TakePortal();
    Kill(Level().AliveEnemies().front()->GetComponent<StatsController>());
    Run(1);
    EXPECT_EQ(counter->Text(), "Enemies Left:1/2");
    EXPECT_TRUE(counter->IsEnabled());
}

TEST_F(Levels, APlayerDoesNotSeeTheCounter) {
    StartSections({"empty", "pair"});
    EXPECT_FALSE(CountEnemiesLeft()->IsEnabled());
}

}  // namespace
