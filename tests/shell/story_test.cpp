/*
 * Drives story scenes through whole runs, and tests the commands, plates and effects behind them
 * without a run. The Cutscenes tests write small templates as assets, start a run on them, bring
 * about a hook (a section start, the last kill, a step into a circle, the portal) and then watch
 * the player's holds, the messages, the save and the portal. Order matters: assets must be written
 * before the run that loads them starts, and a scene needs its flowchart before Finish can end it.
 * BossScenes, LandingRadio and GladeQuorin do the same on stages and sections these tests do not
 * write themselves.
 */
#include "engine/audio/audio.h"
#include "engine/core/message_router.h"
#include "engine/flowchart/dialogue_panel.h"
#include "engine/input/virtual_input.h"
#include "engine/ui/label.h"
#include "progress/characters/character_sheet.h"
#include "utils/localization/rosetta_stone.h"
#include "engine/graphics/material.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/graphics/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "progress/stages/stage_data.h"
#include "run/interaction/interaction_behaviour.h"
#include "run/messages.h"
#include "shell/story/cutscene_dialog.h"
#include "shell/story/cutscene_flowchart.h"
#include "shell/story/cutscene_subtitles.h"
#include "shell/story/cutscene_trigger.h"
#include "shell/story/dialog_background.h"
#include "shell/story/flowchart_audio.h"
#include "shell/story/post_process_controller.h"
#include "support/run_test.h"

namespace {

// A short scene in the run's own form: the frame comes in, one line is said, and the frame goes.
constexpr const char* Chat = R"({"children": [{"name": "Flowchart", "components": {"CutsceneFlowchart": {SAVE"blocks": {"Start": [
    {"type": "SetDialogBackground", "_enable": true},
    {"type": "Say", "speaker": "Speakers/Torvel", "text": "story_planet_arrival_1"},
    {"type": "SetDialogBackground", "_enable": false},
    {"type": "Call", "call": "CutsceneFlowchart.RaiseCutsceneEnd"}]}}}}]})";

// Fixture for scenes in a run. Its constructor leaves three templates for the tests: chat and
// farewell, alike but for their names, and later, which differs in when it counts as seen. The
// name matters, as it becomes part of the save key.
class Cutscenes : public RunTest {
protected:
    Cutscenes() {
        // Set in the constructor because gtest calls SetUp only after it, so the flag already
        // stands when the run is set up.
        tellsStory = true;
        WriteChat("chat", "");
        // The fragment ends in a comma and a space because it lands right in front of "blocks" in
        // the same object; an empty fragment just removes the marker.
        WriteChat("later", R"("_saveType": "afterLevelEnd", )");
        WriteChat("farewell", "");
    }

    void WriteChat(const std::string& name, const std::string& save) {
        std::string text = Chat;
        // 4 is the length of SAVE. Each call works on a fresh copy of Chat, so the marker is there
        // to be found again.
        text.replace(text.find("SAVE"), 4, save);
        WriteAsset("templates/story_test/" + name + ".json", text);
    }
    // A plain section with these triggers, each {name, template, kind}.
    void WriteSection(const std::string& name, const std::vector<std::array<std::string, 3>>& triggers,
                      const std::string& rows = R"("P.....2...X", "...........")") {
        // Pass at least one trigger: the comma after Prop is written in any case and would be left
        // dangling by an empty list. The triggers become siblings of Prop, which is why their
        // links start with "../". For example, {"Hello", "chat", "onSectionStart"} gives an object
        // Hello that plays @story_test/chat when the section starts. The radius of 2 is written
        // whatever the kind, but matters to "area".
        std::string children;
        for (const auto& [object, scene, kind] : triggers) {
            if (!children.empty()) children += ", ";
            children += R"({"name": ")" + object + R"(", "layer": "PlayerTrigger", "components": {"CutsceneTrigger": {
                "_cutscenePrefab": "@story_test/)" + scene + R"(", "_trigger": ")" + kind + R"(", "_radius": 2,
                "_mySection": "../Manager", "_likedObjects": ["../Prop"]}}})";
        }
        // The rows go in as they are, so a caller that passes its own must bring the quotes and
        // commas along.
        WriteAsset("templates/" + name + ".json",
                   R"({"template": "sections/planet/base", "overrides": {"Room:Room.rows": [)" + rows +
                       R"(]}, "children": [{"name": "Prop"}, )" + children + "]}");
    }

    // Looks among inactive objects too, because a trigger's object is switched off while its scene
    // plays. The result is used unchecked, so the name must exist.
    static Ref<CutsceneTrigger> TriggerNamed(const std::string& name) {
        return FindObject(name, Search::IncludeInactive)->GetComponent<CutsceneTrigger>();
    }
    static bool IsPlaying() { return static_cast<bool>(CutsceneTrigger::Current()); }
    // Makes the same call with which the Chat template ends, so a test need not read the lines.
    // The trigger must already hold a flowchart instance.
    static void Finish(const CutsceneTrigger& trigger) { trigger.FlowchartInstance()->RaiseCutsceneEnd(); }
    static bool CanInteract() { return Player().Stats()->CanInteract.Free(); }
    static bool Seen(const std::string& key) { return !Save().Cutscenes().CanPlay(key); }

    // Counts the messages of the run's router.
    void CountMessages() {
        // Add these once the run is up and before the scene begins, or its start goes uncounted.
        AddHandler(Bind([this](MessageTypes::CutsceneStart) { ++starts; }));
        AddHandler(Bind([this](MessageTypes::CutsceneEnd) { ++ends; }));
    }
    int starts = 0;
    int ends = 0;
};

TEST_F(Cutscenes, ASceneHoldsThePlayerAndHidesTheHudUntilItEndsAndIsThenRecorded) {
    WriteSection("talk", {{"Hello", "chat", "onSectionStart"}});
    StartSections({"talk"});
    CountMessages();
    ASSERT_TRUE(RunUntil(IsPlaying));
    const Ref<CutsceneTrigger> trigger = TriggerNamed("Hello");
    // The key is "Cutscene" followed by the template's name, so chat gives Cutscenechat.
    EXPECT_EQ(trigger->SaveKey(), "Cutscenechat");
    EXPECT_FALSE(Player().CanMove.Free());
    EXPECT_FALSE(CanInteract());
    EXPECT_FALSE(trigger->Owner().IsActive());
    // A scene may count as playing before its first line is up, so the panel gets time of its own
    // to appear.
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(DialoguePanel::Active()); }, 2));
    EXPECT_EQ(FindObject("Run/Hud")->GetComponent<CanvasGroup>()->Alpha(), 0);
    // A first viewing offers no skip; a scene the save already knows does, as the boss tests show.
    EXPECT_FALSE(DialogBackground::ActiveItem()->SkipButton()->Owner().IsActiveSelf());

    // Ended twice on purpose: the second call must neither raise another end message nor upset the
    // holds that the first released.
    Finish(*trigger);
    Finish(*trigger);
    EXPECT_FALSE(IsPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Player().CanMove.Free());
    EXPECT_TRUE(CanInteract());
    EXPECT_TRUE(Seen("Cutscenechat"));
    EXPECT_FALSE(trigger->PlayCustscene()) << "a scene plays once in a run";
    // The HUD gets half a second to come back, as its alpha need not be 1 in the very frame the
    // scene ends.
    Run(0.5f);
    EXPECT_EQ(FindObject("Run/Hud")->GetComponent<CanvasGroup>()->Alpha(), 1);
}

// Two colliders entering at once, or a section's event and a boss's death, both ask for the scene.
TEST_F(Cutscenes, ASecondHookDuringTheWaitStartsNothingMoreAndTheHoldIsReleased) {
    WriteSection("fight", {{"After", "chat", "onEnemiesDefeated"}});
    StartSections({"fight"});
    CountMessages();
    // Walks over a copy, so the loop does not depend on what a kill does to the level's own list.
    for (const auto& enemy : std::vector(Level().AliveEnemies())) Kill(enemy->GetComponent<StatsController>());
    Run(0.5f);
    EXPECT_FALSE(CanInteract()) << "the player may not use the portal while the scene is about to start";
    const Ref<CutsceneTrigger> trigger = TriggerNamed("After");
    // A hook that comes during the wait gets the flowchart the trigger already holds, not a second
    // one.
    EXPECT_EQ(trigger->PlayCustscene(), trigger->FlowchartInstance());
    ASSERT_TRUE(RunUntil(IsPlaying, 3));
    EXPECT_EQ(starts, 1);
    Finish(*trigger);
    // One end must be enough although two hooks asked; a hold taken twice would leave these
    // locked.
    EXPECT_TRUE(CanInteract());
    EXPECT_TRUE(Player().CanMove.Free());
}

// A line of the Velmar in the field is said by whoever the player plays, a backup too; the others keep their speaker.
TEST_F(Cutscenes, TheVelmarInTheFieldSaysItsOwnLines) {
    WriteAsset("templates/story_test/reply.json", R"({"children": [{"name": "Flowchart", "components": {"CutsceneFlowchart": {"blocks": {"Start": [
        {"type": "Say", "speaker": "Speakers/Mirek", "text": "story_radio_check_1"},
        {"type": "VelmarSays", "speaker": "Speakers/Torvel", "unless": "Speakers/Mirek", "text": "story_radio_check_2"},
        {"type": "Call", "call": "CutsceneFlowchart.RaiseCutsceneEnd"}]}}}}]})");
    WriteSection("radio", {{"After", "reply", "onEnemiesDefeated"}});
    StartSections({"radio"});
    // The sheet is changed before the kills, because the last death starts the scene and the
    // speaker must be settled by then.
    Player().ChangeSheet(Resources::Load<CharacterSheet>("Characters/Vennick"));
    for (const auto& enemy : std::vector(Level().AliveEnemies())) Kill(enemy->GetComponent<StatsController>());
    // Gives an empty string while no panel or name label is up, so the waits below can poll it
    // from the start.
    const auto name = [] {
        const auto label = FindObject("NamePlate/Name");
        return DialoguePanel::Active() && label ? label->GetComponent<Label>()->Text() : std::string();
    };
    ASSERT_TRUE(RunUntil([&] { return !name().empty(); }, 5));
    EXPECT_EQ(name(), RosettaStone::GetText("CharacterMirekName"));
    // How many taps a line needs is left open, as it may still be typing. The loop taps until the
    // name changes and gives up after eight, so a speaker that never changes fails the check below
    // instead of hanging the test.
    for (int tap = 0; tap < 8 && name() == RosettaStone::GetText("CharacterMirekName"); ++tap) {
        Run(0.3f);
        VirtualInput::FingerDown(0, {100, 600});
        VirtualInput::FingerUp(0);
        // The finger goes down and up without a frame between, so the steps let the game take the
        // tap in before the name is read again.
        Step(2);
    }
    EXPECT_EQ(name(), RosettaStone::GetText("CharacterVennickName"));
}

// Mirek on the ship is answered by the Velmar in the field, but never by Mirek: then the line's own speaker answers.
TEST_F(Cutscenes, AVelmarNeverAnswersItselfOnTheRadio) {
    // Takes over the radio check scene unchanged, under a name in story_test where WriteSection
    // can point to it.
    WriteAsset("templates/story_test/radio.json", R"({"template": "story/cutscenes/radio_check"})");
    WriteSection("radio", {{"After", "radio", "onEnemiesDefeated"}});
    StartSections({"radio"});
    Player().ChangeSheet(Resources::Load<CharacterSheet>("Characters/Mirek"));
    for (const auto& enemy : std::vector(Level().AliveEnemies())) Kill(enemy->GetComponent<StatsController>());
    const auto name = [] {
        const auto label = FindObject("NamePlate/Name");
        return DialoguePanel::Active() && label ? label->GetComponent<Label>()->Text() : std::string();
    };
    std::vector<std::string> names;
    // Room for four names although three are expected: a line too many would then show up in the
    // comparison. With no further line the wait runs out and ends the loop. The name is tested
    // first because a name implies an active panel, which IsTyping needs.
    while (names.size() < 4 && RunUntil([&] { return !name().empty() && !DialoguePanel::Active()->IsTyping(); }, 5)) {
        names.push_back(name());
        VirtualInput::FingerDown(0, {100, 600});
        VirtualInput::FingerUp(0);
        Step(2);
    }
    const std::string mirek = RosettaStone::GetText("CharacterMirekName");
    // The player is Mirek here, so the middle line falls back to Torvel, the speaker written in
    // it.
    EXPECT_EQ(names, (std::vector<std::string>{mirek, RosettaStone::GetText("CharacterTorvelName"), mirek}));
}

// The portal's scene must survive other triggers of its section that are made after it.
TEST_F(Cutscenes, ThePortalsSceneWaitsForThePlayerAndThePortalWaitsForItsEnd) {
    WriteSection("exit", {{"Goodbye", "farewell", "onEnterPortal"}, {"Spot", "chat", "area"}});
    // The section is used twice so that the portal has somewhere to lead, and passing it shows as
    // the index going from 0 to 1.
    StartSections({"exit", "exit"});
    const Ref<CutsceneTrigger> trigger = TriggerNamed("Goodbye");
    EXPECT_EQ(Level().CurrentSection()->EndCutscene(), trigger);

    ClearSection();
    Player().Owner().SetPosition(Level().Portal()->Owner().Position());
    ASSERT_TRUE(RunUntil(IsPlaying, 5));
    EXPECT_EQ(CutsceneTrigger::Current(), trigger);
    // Time enough for a portal that did not wait to move the player on.
    Run(1);
    EXPECT_EQ(Level().CurrentSectionIndex(), 0) << "the portal waits for the scene";
    Finish(*trigger);
    ASSERT_TRUE(RunUntil([] { return Level().CurrentSectionIndex() == 1; }));
}

TEST_F(Cutscenes, AnAreaSceneStartsWhereThePlayerWalksIn) {
    WriteSection("spot", {{"Spot", "chat", "area"}});
    StartSections({"spot"});
    // First shows that the scene does not start by itself while the player stands at the start,
    // outside the circle.
    Run(0.5f);
    EXPECT_FALSE(IsPlaying());
    Player().Owner().SetPosition(TriggerNamed("Spot")->Owner().Position());
    EXPECT_TRUE(RunUntil(IsPlaying, 2));
}

// Kept as it stands: every hook raises an end, and the player is never held.
TEST_F(Cutscenes, AboveDifficultyZeroEveryHookPassesTheSceneOver) {
    Save().SetDifficulty(1);
    WriteSection("spot", {{"Spot", "chat", "area"}});
    StartSections({"spot"});
    CountMessages();
    const Ref<CutsceneTrigger> trigger = TriggerNamed("Spot");
    // Counts the trigger's own event, apart from the router's messages: both must tell of the end,
    // as listeners may hang on either.
    int passed = 0;
    trigger->OnEndCutscene.AddListener([&passed] { ++passed; });
    // Null comes back because nothing plays, yet each call still raises an end. Two calls
    // therefore give two ends and no start.
    EXPECT_FALSE(trigger->PlayCustscene());
    EXPECT_FALSE(trigger->PlayCustscene());
    Run(0.2f);
    EXPECT_EQ(passed, 2);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(Player().CanMove.Free());
    // Passing a scene over does not use it up, so the save can still offer it.
    EXPECT_FALSE(Seen(trigger->SaveKey()));
}

TEST_F(Cutscenes, ASceneSeenOnlyAtTheLevelsEndIsRecordedOnlyByAWin) {
    WriteSection("talk", {{"Hello", "later", "onSectionStart"}});
    StartSections({"talk"});
    ASSERT_TRUE(RunUntil(IsPlaying));
    // Ends a scene whose template says afterLevelEnd. With chat the same call records the key at
    // once; here the record waits for WinRun.
    Finish(*TriggerNamed("Hello"));
    EXPECT_FALSE(Seen("Cutscenelater"));
    WinRun();
    EXPECT_TRUE(Seen("Cutscenelater"));
}

TEST_F(Cutscenes, APatrolRemovesTheTriggerAndWhatBelongsToIt) {
    WriteSection("talk", {{"Hello", "chat", "onSectionStart"}});
    // Leaves talk as the one section the patrol can draw from, so the trigger would surely be
    // there if it were not removed. It must be written before the patrol starts.
    WriteAsset("data/Sections/Planet01_sectionsData.json", R"({"type": "StageSectionsData", "_sections": ["@talk"]})");
    RunStarter::Patrol(0);
    AwaitRun();
    Run(0.5f);
    // Searching inactive objects as well tells a removed trigger from one that is merely switched
    // off.
    EXPECT_FALSE(FindObject("Hello", Search::IncludeInactive));
    // Prop goes too because WriteSection lists it under the trigger's _likedObjects.
    EXPECT_FALSE(FindObject("talk(Clone)/Prop", Search::IncludeInactive));
    EXPECT_FALSE(IsPlaying());
}

// The boss stage's own scene: its death plays it, and the portal opens when it is over, also when it is skipped.
class BossScenes : public Cutscenes {
protected:
    void KillBoss() {
        // The stage must be up first: the boss is looked up right away and used unchecked.
        StartStage(FirstBossStage);
        Kill(FindObject("Boss")->GetComponent<StatsController>());
    }
};

TEST_F(BossScenes, ThePortalOpensOnlyAfterTheSceneThatTheDeathPlays) {
    KillBoss();
    ASSERT_TRUE(RunUntil(IsPlaying, 20));
    EXPECT_FALSE(IsPortalOpen());
    // Stays in the scene for a while, to show that the portal hangs on its end and not on a delay
    // after the death.
    Run(2);
    EXPECT_FALSE(IsPortalOpen());
    Finish(*CutsceneTrigger::Current());
    EXPECT_TRUE(RunUntil(IsPortalOpen, 1));
}

TEST_F(BossScenes, SkippingASeenSceneEndsItOnceAndOpensThePortal) {
    // Marks the scene as seen before the fight. It still plays, but now with a skip button.
    Save().Cutscenes().Consume("Cutsceneplanet_victory");
    KillBoss();
    ASSERT_TRUE(RunUntil(IsPlaying, 20));
    const Ref<CutsceneTrigger> trigger = CutsceneTrigger::Current();
    int ended = 0;
    trigger->OnEndCutscene.AddListener([&ended] { ++ended; });
    // The button is reached through the active display, so the test waits until the scene has a
    // line on screen.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(DialoguePanel::Active()); }, 3));
    const Ref<Button> skip = DialogBackground::ActiveItem()->SkipButton();
    ASSERT_TRUE(skip->Owner().IsActive());

    // Clicked twice, as a hasty player would; the count of one below shows that the second click
    // ends nothing again.
    skip->OnClick().Invoke();
    skip->OnClick().Invoke();
    EXPECT_FALSE(IsPlaying());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(RunUntil(IsPortalOpen, 1));
    EXPECT_TRUE(CanInteract());
    // Gives panel and display time to leave the screen; a skip must take both away, as no closing
    // command of the scene is waited for.
    Run(1);
    EXPECT_FALSE(DialoguePanel::Active());
    EXPECT_FALSE(DialogBackground::ActiveItem()->Owner().IsActive());
}

TEST_F(BossScenes, AboveDifficultyZeroThePortalOpensAtOnce) {
    Save().SetDifficulty(1);
    KillBoss();
    // The scene is passed over here, but its end is still raised, and with that the portal need
    // not wait.
    EXPECT_TRUE(RunUntil(IsPortalOpen, 20));
    EXPECT_FALSE(IsPlaying());
}

// Shares the fixture for its chat and farewell templates; the chain itself is built without
// starting a section.
class Dialogs : public Cutscenes {};

// Past the last of the list nothing is left to prepare, and nothing more plays.
TEST_F(Dialogs, AChainPlaysEachSceneOnceInTurnAndThenNothing) {
    // Two different templates, so that the flowcharts they give can be told apart.
    const Ref<CutsceneDialog> dialog = Build(R"({"components": {"CutsceneDialog": {
        "_cutscenePrefab": ["@story_test/chat", "@story_test/farewell"]}}})")->GetComponent<CutsceneDialog>();
    int ended = 0;
    dialog->OnEndDialog.AddListener([&ended] { ++ended; });
    const Ref<CutsceneFlowchart> first = dialog->PlayDialog();
    ASSERT_TRUE(first);
    EXPECT_FALSE(dialog->PlayDialog()) << "nothing while one plays";
    first->RaiseCutsceneEnd();
    const Ref<CutsceneFlowchart> second = dialog->PlayDialog();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    second->RaiseCutsceneEnd();
    // One end for each of the two scenes; the refused call in between added none.
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(dialog->PlayDialog());
    // The index rests at the length of the list, 2, and asking once more does not push it further.
    EXPECT_EQ(dialog->Index(), 2);
}

// The radio at the first landing has three chats for whoever stands by it once the section is clear.
class LandingRadio : public RunTest {
protected:
    // Reads each line as a player does, until the chat is over.
    void ReadThrough() {
        // The wait of up to 1 bridges the gap between two lines, so the chat counts as over when
        // no panel turns up in that time. Twenty taps are the limit, which keeps a chat that never
        // ends from hanging the test.
        for (int taps = 0; taps < 20 && RunUntil([] { return static_cast<bool>(DialoguePanel::Active()); }, 1); ++taps) {
            Play("wait 0.3\ntap Dialogue/Box");
        }
    }
    static CanvasGroup& Hud() { return *FindObject("Run/Hud")->GetComponent<CanvasGroup>(); }
};

TEST_F(LandingRadio, EachVisitPlaysTheNextChatAndThenItFallsQuiet) {
    StartStage(0);
    const Ref<SceneObject> radio = FindObject("Radio");
    const Ref<SceneObject> knob = radio->Find("Knob");
    const Ref<CutsceneDialog> chats = radio->GetComponent<CutsceneDialog>();
    int started = 0;
    chats->OnStartDialog.AddListener([&started] { ++started; });
    Run(1);
    EXPECT_FALSE(knob->IsActive()) << "not while the Husk are about";

    ClearSection();
    for (int chat = 1; chat <= 3; ++chat) {
        // The knob shows that a chat is ready. It must be back before each visit, also after the
        // chat before.
        ASSERT_TRUE(RunUntil([&] { return knob->IsActive(); }, 2)) << "chat " << chat;
        Player().Owner().SetPosition(knob->Position());
        ASSERT_TRUE(RunUntil([&] { return started == chat; }, 3)) << "chat " << chat;
        EXPECT_FALSE(knob->IsActive()) << "one chat at a time";
        Run(0.5f);
        EXPECT_EQ(Hud().Alpha(), 0) << "the HUD makes way for the chat";
        // Takes the player away from the knob, so that the next start is a new visit and not the
        // same one going on.
        Player().Owner().SetPosition(Level().CurrentSection()->PlayerStartPosition());
        ReadThrough();
        // The index moves on with each finished chat, so it reads 1, 2 and 3 over the loop.
        EXPECT_EQ(chats->Index(), chat);
        EXPECT_FALSE(DialogBackground::ActiveItem()->IsLetterboxEnabled());
        Run(0.5f);
        EXPECT_EQ(Hud().Alpha(), 1);
    }
    Run(2);
    EXPECT_FALSE(knob->IsActive()) << "nothing is left to tell";
    EXPECT_EQ(started, 3);
    // The silent radio must not keep the player there: the section can still be left.
    TakePortal();
}

// The lost Quorin of the glade: met where it hides, it turns to the player and hops; the portal has a word of its own.
class GladeQuorin : public LandingRadio {
protected:
    // Needed here because LandingRadio comes from RunTest and does not set the flag, as Cutscenes
    // does.
    GladeQuorin() { tellsStory = true; }
};

TEST_F(GladeQuorin, MeetingItPlaysItsSceneAndThePortalWaitsForTheFarewell) {
    // The second section gives the portal a way on, so the index can go to 1 after the farewell.
    StartSections({"sections/story/planet_glade", "sections/planet/orchard"});
    const Ref<SceneObject> quorin = FindObject("Quorin");
    const auto look = quorin->Find("Look")->GetComponent<SpriteRenderer>();
    Run(0.2f);
    EXPECT_TRUE(look->FlipX()) << "the player starts to its left";

    std::vector<std::string> moves;
    // Listens from before the meeting, so that no state entered during the scene is missed.
    quorin->GetComponent<Animator>()->OnStateEntered().AddListener([&moves](const std::string& state) { moves.push_back(state); });
    // One unit to the right, the other side from the start, so FlipX has to change from true to
    // false.
    Player().Owner().SetPosition(quorin->Position() + Vec3{1, 0, 0});
    // The section has two scenes, so the owner's name is checked as well: Meeting here, Onward at
    // the portal.
    ASSERT_TRUE(RunUntil([] { return CutsceneTrigger::Current() && CutsceneTrigger::Current()->Owner().Name() == "Meeting"; }, 3));
    Run(0.2f);
    EXPECT_FALSE(look->FlipX()) << "it turns to the player";
    ReadThrough();
    EXPECT_FALSE(CutsceneTrigger::Current());
    // Counted by name, so other states entered in between do not disturb the check, while a move
    // played twice would.
    EXPECT_EQ(std::count(moves.begin(), moves.end(), "Hop"), 1);
    EXPECT_EQ(std::count(moves.begin(), moves.end(), "Shiver"), 1);

    ClearSection();
    Player().Owner().SetPosition(Level().Portal()->Owner().Position());
    ASSERT_TRUE(RunUntil([] { return CutsceneTrigger::Current() && CutsceneTrigger::Current()->Owner().Name() == "Onward"; }, 5));
    Run(1);
    EXPECT_EQ(Level().CurrentSectionIndex(), 0) << "the portal waits for the farewell";
    ReadThrough();
    ASSERT_TRUE(RunUntil([] { return Level().CurrentSectionIndex() == 1; }));
}

// Runs single flowchart commands and the displays they work on, without a run around them.
class StoryCommands : public GameTest {
protected:
    void Play(const std::string& commands) {
        // The commands are the bare inside of a JSON list, with commas between them. Each call
        // builds a new chart, so what a later call still finds was not kept in the earlier chart.
        const auto chart = Build(R"({"components": {"Flowchart": {"blocks": {"Start": [)" + commands + "]}}}}")
                               ->GetComponent<Flowchart>();
        chart->ExecuteBlock("Start");
    }
};

TEST_F(StoryCommands, SoundsUnderOneKeyPlayTogetherAndOneStopEndsThemAll) {
    // The third command names neither event nor key and must add nothing, so the count under hum
    // is 2 and not 3.
    Play(R"({"type": "AudioEventCommand", "_event": "event:/Story/SpaceLoop", "_refKey": "hum"},
            {"type": "AudioEventCommand", "_event": "event:/Story/SpaceLoop", "_refKey": "hum"},
            {"type": "AudioEventCommand"})");
    EXPECT_EQ(AudioEventCommand::CountUnder("hum"), 2);
    EXPECT_GT(Audio::PlayingCount("event:/Story/SpaceLoop"), 0);
    // Comes from another chart than the two starts, so it finds the sounds by their key alone.
    Play(R"({"type": "AudioEventCommand", "_event": "event:/Story/SpaceLoop", "_refKey": "hum", "_stop": true})");
    EXPECT_EQ(AudioEventCommand::CountUnder("hum"), 0);
    // The key is free at once, but the sound itself gets time to die away before it is counted.
    Run(2);
    EXPECT_EQ(Audio::PlayingCount("event:/Story/SpaceLoop"), 0);
}

TEST_F(StoryCommands, ASnapshotStartedTwicePlaysOnceAndTablesClear) {
    Play(R"({"type": "AudioSnapshotCommand", "_snapshotEvent": "snapshot:/Dialogue"},
            {"type": "AudioSnapshotCommand", "_snapshotEvent": "snapshot:/Dialogue"})");
    // A blank path starts nothing and gives back an instance that is not valid.
    EXPECT_FALSE(AudioSnapshotCommand::StartSnapshot(" ").IsValid());
    Run(0.1f);
    EXPECT_EQ(Audio::PlayingCount("snapshot:/Dialogue"), 1);
    EXPECT_TRUE(AudioSnapshotCommand::IsRunning("snapshot:/Dialogue"));
    AudioSnapshotCommand::ClearAll();
    Run(0.1f);
    EXPECT_EQ(Audio::PlayingCount("snapshot:/Dialogue"), 0);
}

TEST_F(StoryCommands, PlatesCrossFadeAndTheSamePlateChangesNothing) {
    const Ref<DialogBackground> display = DialogBackground::GetDisplay();
    const auto planet = Resources::Load<Sprite>("story/plates/planet");
    const auto comet = Resources::Load<Sprite>("story/plates/comet");
    int done = 0;
    const Action<> count = [&done] { ++done; };
    display->SetBackground(true, planet, count);
    // The callback belongs to the end of the fade, so it must not have come yet.
    EXPECT_EQ(done, 0);
    Run(0.6f);
    EXPECT_EQ(done, 1);
    display->SetBackground(true, comet, count);
    // Looks in the middle of the fade: the old plate, planet, has moved to Secondary while comet
    // takes the primary place. With the 0.4 below, 0.6 have passed and Secondary is off again.
    Run(0.2f);
    const auto secondary = FindObject("DialogBackground/Plates/Secondary");
    EXPECT_TRUE(secondary->IsActiveSelf());
    EXPECT_EQ(FindObject("DialogBackground/Plates/Secondary/Picture")->GetComponent<Image>()->GetSprite(), planet);
    Run(0.4f);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(secondary->IsActiveSelf());
    display->SetBackground(true, comet, count);
    EXPECT_EQ(done, 3) << "nothing to fade, so at once";
    EXPECT_EQ(display->CurrentEnvironment(), comet);
    // The plate fills every screen from 4:3 to ultrawide: no sliver of the run shows at its sides.
    for (const Vec2Int& size : {Vec2Int{1024, 768}, Vec2Int{1280, 720}, Vec2Int{2560, 1080}}) {
        // The shapes run from 4:3 (1024 by 768) over 16:9 to about 2.37 (2560 by 1080). The step
        // after it lets the layout follow the new size before the plate is measured.
        Screen::SetSize(size);
        Step(1);
        const Rect plate = RectTransform::Of(*FindObject("DialogBackground/Plates/Primary/Picture"))->WorldRect();
        // The plate may reach past the screen but not fall short: left and lower edges at 0 or
        // less, the far edges at the screen's size or more.
        EXPECT_TRUE(plate.x <= 0 && plate.y <= 0 && plate.x + plate.width >= size.x && plate.y + plate.height >= size.y)
            << size.x << "x" << size.y << ": " << plate.x << ", " << plate.y << ", " << plate.width << ", " << plate.height;
    }

    display->SetBackground(false, nullptr, count);
    // The display has to stay active while it fades out; it switches itself off at the end,
    // together with the fourth callback.
    EXPECT_TRUE(display->Owner().IsActive());
    Run(0.6f);
    EXPECT_EQ(done, 4);
    EXPECT_FALSE(display->Owner().IsActive());
    EXPECT_FALSE(display->CurrentEnvironment());
}

TEST_F(StoryCommands, AFlashbackTintsTheWorldAndMufflesTheMixUntilItIsCleared) {
    const auto effects = Build(R"({"components": {"Canvas": {}, "PostProcessController": {"_material": "Materials/Flashback",
        "_vignette": "Vignette", "_tweenDuration": 0.4, "_defaultSnapshot": "snapshot:/Flashback"}},
        "children": [{"name": "Vignette", "rect": {}, "components": {"Image": {}}}]})")->GetComponent<PostProcessController>();
    // The test sees the effect through its own load, so the controller writes to the shared
    // material. A value left on it would outlast the flashback, which is why it must return to 0.
    const auto material = Resources::Load<Material>("Materials/Flashback");
    const Ref<SceneObject> vignette = FindObject("Vignette", Search::IncludeInactive);
    EXPECT_FALSE(vignette->IsActiveSelf());
    bool done = false;
    effects->SetFlashback(true, [&done] { done = true; });
    // A little longer than the tween of 0.4, so the contribution has arrived at exactly 1.
    Run(0.5f);
    EXPECT_TRUE(done);
    EXPECT_EQ(material->GetFloat("_Contribution"), 1);
    EXPECT_TRUE(AudioSnapshotCommand::IsRunning("snapshot:/Flashback"));
    effects->ClearAll();
    // Shorter than the tween of 0.4: clearing may not take as long as a full change does.
    Run(0.3f);
    EXPECT_EQ(material->GetFloat("_Contribution"), 0);
    EXPECT_FALSE(vignette->IsActiveSelf());
    EXPECT_FALSE(AudioSnapshotCommand::IsRunning("snapshot:/Flashback"));
}

class StoryScenes : public GameTest {};

TEST_F(StoryScenes, TheFirstEpilogueLeadsIntoTheVoidOnTheNextDifficulty) {
    GlobalLoadingManager::Instance()->GoToEpilogue1();
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Epilogue_1"; }));
    // Ends the epilogue directly instead of waiting for its subtitles; what follows it is what is
    // tested.
    FindComponent<CutsceneSubtitles>()->End();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(GameplaySceneInitializer::Instance()); }, 20));
    EXPECT_EQ(Save().BaseDifficulty(), 1);
    EXPECT_EQ(GlobalStatsManager::SelectedAreaIndex(), 4);
    EXPECT_EQ(GlobalStatsManager::SelectedStage(), Resources::Load<StageData>("Stages/Void/Void01"));
}

TEST_F(StoryScenes, AnIndexWithoutASubtitleHidesTheLabel) {
    GlobalLoadingManager::Instance()->GoToFakeEnding();
    // The name alone is not enough, as loading may still be going on when the scene becomes
    // active.
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Ending" && !GlobalLoadingManager::Instance()->IsLoading(); }));
    const Ref<SceneObject> subtitle = FindObject("Ending/Subtitle");
    // Waits for a visible label first, or the check below would pass on one that had never been
    // shown.
    ASSERT_TRUE(RunUntil([subtitle] { return subtitle->IsActiveSelf(); }, 3));
    FindComponent<CutsceneSubtitles>()->SetText(-1);
    EXPECT_FALSE(subtitle->IsActiveSelf());
}

}  // namespace
