/*
 * Tests the world map at two levels. The first group launches the real menu and follows the player
 * from the hub to an area's board and its stages, checking locks, badges, difficulty, reveals and
 * which map comes back after a run. The second builds single map components from JSON and runs
 * their animations without the menu. Both mix scripted taps with direct calls, and let time run
 * before reading scales, colours and labels that are animated.
 */
#include "engine/core/message_router.h"
#include "drive/screen_reader.h"
#include "engine/graphics/sprite.h"
#include "engine/input/virtual_input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/badges/notificatio_controller.h"
#include "meta/map/level_screen_controller.h"
#include "meta/map/level_select_button.h"
#include "meta/map/level_selection_manager.h"
#include "progress/save/area_unlock_save_list.h"
#include "progress/save/save_records.h"
#include "progress/stages/stage_data.h"
#include "run/end/end_game_scene_manager.h"
#include "run/loading/global_loading_manager.h"
#include "run/messages.h"
#include "shell/areas/area_button.h"
#include "shell/areas/area_ui.h"
#include "support/game_test.h"
#include "support/menu_test.h"

namespace {

// The ranks begin at 0, 150 and 350 allegiance; the planet's patrols ask for rank 2, counted from 0.
constexpr int AllegianceOfRank2 = 350;

// Launching is left to each test and not done in a constructor, because some tests must first
// write their own data assets, which have to be there when the menu starts.
class WorldMap : public MenuTest {
protected:
    // Finds inactive objects too, since many checks are about parts that are hidden. The path must
    // name an existing object, as the result is used without a test for null.
    template <class T>
    static Ref<T> At(std::string_view path) {
        return FindObject(path, Search::IncludeInactive)->GetComponent<T>();
    }
    static Ref<LevelScreenController> Map() { return FindComponent<LevelScreenController>(); }
    static Ref<LevelSelectionManager> Area(const std::string& area) {
        return At<LevelSelectionManager>("AreaMaps/" + area);
    }
    static Ref<Image> Face(int stage) { return At<Image>("Planet/Board/Stages/" + std::to_string(stage) + "/Face"); }
    // The part is appended as it is, so it needs its own leading slash: stage 2 with "/Beacon"
    // gives "Planet/Board/Stages/2/Beacon".
    static Ref<SceneObject> Stage(int stage, const std::string& part) {
        return FindObject("Planet/Board/Stages/" + std::to_string(stage) + part, Search::IncludeInactive);
    }
    // Counts from 0, while the objects on the board are named from 1. Index 1 is therefore the
    // stage behind button 2, named Planet02.
    static Ref<StageData> PlanetStage(int index) { return GlobalStatsManager::AllStages().at(index); }

    void StartAtHub() {
        PutSaveInHome();
        LaunchToHub();
    }
};

TEST_F(WorldMap, ThePlanetShowsItsWonStageItsOpenStageAndLocksTheRest) {
    StartAtHub();
    Play("tap System/Planet\nuntil shown Planet/Board/Stages/2");
    EXPECT_EQ(At<Label>("Header/Title")->ShownText(), "Mossback");
    EXPECT_FALSE(IsShown("Hub/WorldMap"));

    // One row for each look a stage can have: won, open, locked, and locked with the boss picture.
    // A locked stage keeps its "complete" sprite but is tinted grey, loses its number and shows
    // the lock. The beacon marks the open stage that is still to be won.
    const struct {
        int stage;
        const char* sprite;
        Color face;
        std::string number;
        bool clickable, locked, beacon;
    } cases[] = {{1, "map/stage/complete", Color::White, "1", true, false, false},
                 {2, "map/stage/normal", Color::White, "2", true, false, true},
                 {3, "map/stage/complete", Color::Grey, "", false, true, false},
                 {11, "map/stage/boss_complete", Color::Grey, "", false, true, false}};
    for (const auto& [stage, sprite, face, number, clickable, locked, beacon] : cases) {
        // Adds the stage number to a failure, which would otherwise not tell which row of the
        // table it came from.
        SCOPED_TRACE(stage);
        EXPECT_EQ(Face(stage)->GetSprite()->DebugName(), sprite);
        EXPECT_EQ(Face(stage)->GetColor(), face);
        EXPECT_EQ(Stage(stage, "/Face/Number")->GetComponent<Label>()->Text(), number);
        EXPECT_EQ(At<Button>("Planet/Board/Stages/" + std::to_string(stage))->Interactable(), clickable);
        EXPECT_EQ(Stage(stage, "/Face/Lock")->IsActiveSelf(), locked);
        EXPECT_EQ(Stage(stage, "/Beacon")->IsActiveSelf(), beacon);
    }
    // Stage 6 asks for rank 2, as the player counts, and the player has rank 1.
    EXPECT_FALSE(Stage(5, "/Gate")->IsActiveSelf());
    EXPECT_TRUE(Stage(6, "/Gate")->IsActiveSelf());

    std::vector<float> paths;
    // The first path joins stages 1 and 2, which are both open, and is drawn in full. The other
    // nine lead to locked stages and are faint.
    for (const auto& path : Area("Planet")->Connections()) paths.push_back(path->Alpha());
    EXPECT_EQ(paths, (std::vector<float>{1, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f}));
}

TEST_F(WorldMap, AnOpenStageIsSelectedAndTheMenuMovesOnToThePregameScreen) {
    StartAtHub();
    // Both handlers write to one list, so the comparison also fixes the order: the stage is
    // selected before the screen changes. They are added after the launch, so nothing raised
    // during it is recorded.
    std::vector<std::string> raised;
    AddHandler<MessageTypes::StageSelected>([&](const MessageTypes::StageSelected& message) {
        raised.push_back("StageSelected " + message.stageData->Name());
    });
    AddHandler<MessageTypes::ChangeScreen>([&](const MessageTypes::ChangeScreen& change) {
        raised.push_back("ChangeScreen " + EnumName(change.from) + " " + EnumName(change.to));
    });
    // Opening the map and tapping the locked stage 3 must raise neither message, so the list is
    // still empty before the open stage is tapped.
    Play("tap Controls/Play\nuntil shown Planet/Board/Stages/3\ntap Planet/Board/Stages/3\nwait 0.2");
    EXPECT_TRUE(raised.empty());

    Play("tap Planet/Board/Stages/2");
    EXPECT_EQ(raised, (std::vector<std::string>{"StageSelected Planet02", "ChangeScreen main pregame"}));
    EXPECT_EQ(GlobalStatsManager::SelectedStage(), PlanetStage(1));
    EXPECT_EQ(GlobalStatsManager::SelectedAreaIndex(), 0);
}

TEST_F(WorldMap, AnAreaUnderThePointerSwellsAndDarkensUntilThePointerLeaves) {
    StartAtHub();
    const auto body = FindObject("System/Planet/Body");
    VirtualInput::MoveMouse(ScreenReader::CenterOf(*FindObject("System/Planet")));
    // Long enough for the change of size and colour to finish, as the checks are on the final
    // values.
    Play("wait 0.3");
    EXPECT_FLOAT_EQ(body->LocalScale().x, 1.015f);
    // White darkens to 215 of 255, about 0.843 in the red channel. The tolerance allows for
    // rounding in the colour.
    EXPECT_NEAR(body->GetComponent<Image>()->GetColor().r, 215.f / 255, 1e-3);
    VirtualInput::MoveMouse({1, 1});
    Play("wait 0.3");
    EXPECT_FLOAT_EQ(body->LocalScale().x, 1);
    EXPECT_EQ(body->GetComponent<Image>()->GetColor(), Color::White);
}

TEST_F(WorldMap, ALockedAreaStaysShutUntilTheSaveOpensItAndThenTheMapsLeadOnToIt) {
    StartAtHub();
    // Tapped twice to show that the refusal repeats: the second tap brings the popup again and
    // still enters no area.
    for (int tap = 0; tap < 2; ++tap) {
        Play("tap System/Comet\nwait 0.3");
        EXPECT_TRUE(IsShown("Hub/WorldMap"));
        EXPECT_TRUE(IsShown("Comet/Lock/Why"));
        EXPECT_EQ(Map()->CurrentLevelSelection(), nullptr);
        // A popup says what opens it, each time.
        Play("until shown Tutorial/Window/Ok\nwait 0.6\ntap Tutorial/Window/Ok\nwait 0.3");
    }
    Play("tap System/Planet\nuntil shown Header/Back");
    EXPECT_FALSE(IsShown("Planet/Board/Next"));

    // The planet's last stage is number 11, so unlocking up to 12 passes its end and opens the
    // comet.
    GlobalStatsManager::UnlockStages(12);
    // Back on the map, the comet's opening is shown first.
    Play("tap Header/Back\nuntil shown Hub/WorldMap\nwait 0.2\nuntil gone BlockerService(Clone)/Blocker within 30");
    EXPECT_FALSE(IsShown("Comet/Lock"));
    Play("tap System/Planet\nuntil shown Planet/Board/Next\ntap Planet/Board/Next\nuntil shown Comet/Board/Stages/1");
    EXPECT_EQ(At<Label>("Header/Title")->ShownText(), "Shiver");
    EXPECT_EQ(Map()->CurrentLevelSelection(), Area("Comet"));
    EXPECT_FALSE(IsShown("AreaMaps/Planet"));

    // Play goes to the furthest area that is open.
    Play("tap Header/Back\nuntil shown Controls/Play\ntap Controls/Play\nuntil shown Comet/Board/Stages/1");
    // Index 1 is the comet. The planet, index 0, was what Play led to while the comet was locked.
    EXPECT_EQ(GlobalStatsManager::SelectedAreaIndex(), 1);
}

TEST_F(WorldMap, TheDifficultySwitchRedrawsTheMapWithThatDifficultysProgress) {
    StartAtHub();
    Play("tap System/Planet\nuntil shown Planet/Board/Stages/2");
    EXPECT_FALSE(IsShown("Difficulty/Chip"));

    // Hard opens once 23 stages are open at normal.
    std::vector<bool>& normal = Save().GetStageUnlockFromDificulty(0);
    std::fill_n(normal.begin(), 23, true);
    // What has opened is shown on the map and on the planet's board before they take taps.
    Play("tap Header/Back\ninclude tests/play/steps/map_reveals.play\ntap System/Planet\nuntil shown Difficulty/Chip\n"
         "include tests/play/steps/map_reveals.play\ntap Difficulty/Chip\nwait 0.2");
    EXPECT_EQ(Save().BaseDifficulty(), 1);
    EXPECT_EQ(At<Label>("Difficulty/Chip/Label")->ShownText(), "Hard");
    // Stage 2 is open at normal but still locked at hard, so its number is blank. Switching back
    // has to bring the 2 again, which shows that the board is redrawn both ways.
    EXPECT_EQ(At<Label>("Stages/2/Face/Number")->Text(), "");
    Play("tap Difficulty/Chip\nwait 0.2");
    EXPECT_EQ(Save().BaseDifficulty(), 0);
    EXPECT_EQ(At<Label>("Stages/2/Face/Number")->Text(), "2");
}

TEST_F(WorldMap, TheMenuComesBackOnTheMapOfTheLastRunUnlessItWonTheArea) {
    // Stages count from 0 here, so 10 is the planet's last. Winning it leads to the world map,
    // while losing it, or winning the earlier stage 4, returns to the planet. It takes both the
    // last stage and a win to leave the area.
    const struct {
        int stage;
        bool won;
        bool opensPlanet;
    } cases[] = {{0, false, true}, {4, true, true}, {10, false, true}, {10, true, false}};
    StartAtHub();
    // Opens the area in the save first, so that its badge is one that could show before the runs
    // put it out.
    Save().GetAreaUnlockSaveList().UnlockArea(EArea::planet);
    for (const auto& [stage, won, opensPlanet] : cases) {
        SCOPED_TRACE(stage);
        // The area, the stage and the outcome must be set before going to the menu, which picks
        // the map to open from them. Each pass sets all three, so nothing is carried over from the
        // one before.
        GlobalStatsManager::SelectArea(0);
        GlobalStatsManager::SetSelectedStage(PlanetStage(stage));
        EndGameSceneManager::SetPlayerWon(won);
        GlobalLoadingManager::Instance()->GoToMenu();
        Play("until scene MainMenu\nwait 0.2");
        EXPECT_EQ(IsShown("AreaMaps/Planet"), opensPlanet);
        EXPECT_EQ(IsShown("Hub/WorldMap"), !opensPlanet);
        // The first stage marks the area as played, which puts out its badge.
        EXPECT_FALSE(Save().GetAreaUnlockSaveList().CanShowNotificationFor(EArea::planet));
    }
}

TEST_F(WorldMap, WithoutPatrolsOrDungeonsInTheDataTheirButtonsOnlyClick) {
    // Only the planet has patrols, and only the planet and the comet a dungeon.
    WriteAsset("data/Collections/GlobalCollection.json", R"({ "type": "GlobalCollections",
        "_patrolDatas": ["Patrols/Planet/Mission"], "_quorinDungeonDatas": ["Dungeons/Planet/Normal"] })");
    StartAtHub();
    // Selects the star by its index, without going through the hub, where an area has to be open
    // before it can be entered.
    Map()->SelectArea(2, false, false);
    Play("wait 0.1\ntap Star/Features/Patrols/Face\nwait 0.3\ntap Star/Features/Dungeons/Face\nwait 0.3");
    EXPECT_FALSE(IsShown("AreaMaps/RankRequirement"));

    // Where there is data, the press says what rank it wants.
    Map()->SelectArea(0, false, false);
    Play("wait 0.1\ntap Planet/Features/Patrols/Face\nwait 0.3");
    // The text counts ranks from 1, so the requirement stored as rank 2 is shown as rank 3.
    EXPECT_EQ(At<Label>("RankRequirement/Window/Label")->ShownText(), "Reach Velmar rank 3 to patrol this area.");
}

TEST_F(WorldMap, AnAreaWithoutADungeonButtonNeverAnimatesNorLightsOne) {
    // The dungeon asks for rank 0, which every player has, so rank cannot be what holds the
    // animation back on the planet.
    WriteAsset("data/Collections/GlobalCollection.json", R"({ "type": "GlobalCollections",
        "_patrolDatas": ["Patrols/Planet/Mission", "Patrols/Comet/Mission"],
        "_quorinDungeonDatas": [{ "name": "Open", "_allieganceLevelRequirement": 0 }] })");
    StartAtHub();
    Map()->SelectArea(0, false, false);
    const auto planet = Area("Planet");
    // Dungeons have to be available for this area. Otherwise the refusal below would prove nothing
    // about the absent button.
    ASSERT_TRUE(GlobalStatsManager::IsQuorinDungeonsAvailableForArea());
    EXPECT_FALSE(planet->CanPlayUnlockQuorinDungeonsAnimation());
    planet->UpdateQuorinDungeonsNotification();
    // The routine has to end within its first step and leave the saved flag unset. That flag is
    // shared by the areas, and the comet still has its animation to play.
    EXPECT_FALSE(planet->StartRoutine(planet->AnimateQuorinDungeonsButtonUnlock()).IsRunning());
    EXPECT_FALSE(Save().GetMiscSaveInfo().HasPlayedQuorinDungeonsAnimation);

    Map()->SelectArea(1, false, false);
    EXPECT_TRUE(Area("Comet")->CanPlayUnlockQuorinDungeonsAnimation());
}

TEST_F(WorldMap, ThePatrolsButtonOpensByItsAnimationAndItsBadgeGoesOnceViewed) {
    StartAtHub();
    Play("tap System/Planet\nuntil shown Planet/Features/Patrols/Face");
    const auto planet = Area("Planet");
    const auto badge = planet->PatrolNotification();
    EXPECT_TRUE(IsShown("Patrols/Lock"));
    EXPECT_EQ(planet->PatrolImage()->GetColor(), Color::Black);
    EXPECT_FALSE(planet->CanPlayUnlockPatrolsAnimation());

    // Exactly the 350 at which the third rank begins, so this also tests that reaching the
    // threshold is enough.
    Save().SetCurrency(ECurrencyType::Allegiance, AllegianceOfRank2);
    ASSERT_TRUE(planet->CanPlayUnlockPatrolsAnimation());
    const RoutineHandle unlock = planet->StartRoutine(planet->AnimatePatrolsButtonUnlock());
    // No frame has run since the start, so the lock is hidden in the routine's first step. The
    // badge and the white picture are checked once it has ended.
    EXPECT_FALSE(IsShown("Patrols/Lock"));
    Run(1.2f);
    EXPECT_FALSE(unlock.IsRunning());
    EXPECT_TRUE(Save().GetMiscSaveInfo().HasPlayedPatrolsAnimation);
    EXPECT_TRUE(badge->IsTurnedOn());
    EXPECT_EQ(planet->PatrolImage()->GetColor(), Color::White);

    Play("tap Planet/Features/Patrols/Face\nwait 0.6");
    EXPECT_TRUE(IsShown("Menu/Patrols"));
    EXPECT_TRUE(Save().GetMiscSaveInfo().HasViewedPatrols);
    EXPECT_FALSE(badge->IsTurnedOn());
    // Enabling the screen works the badge out again. It must stay dark, because the save now says
    // that the patrols were viewed.
    planet->EnableScreen();
    EXPECT_FALSE(badge->IsTurnedOn());
    EXPECT_FALSE(IsShown("AreaMaps/RankRequirement"));
}

// Needs no menu and no save: each test builds the one object it is about.
class MapPieces : public GameTest {};

TEST_F(MapPieces, ATileThatHidesWhenLockedComesBackWithAFlash) {
    // A "." binds the field to the tile's own object and "Lock" to the child. With
    // _disableObjectWhenLocked the whole tile goes inactive when locked, not just its picture.
    const auto tile = Build(R"({ "rect": { "size": [100, 100] }, "components": { "Button": {},
        "AreaUI": { "_area": 2, "_pivot": ".", "_lock": "Lock", "_visual": ".", "_button": ".", "_disableObjectWhenLocked": true },
        "Image": {} }, "children": [{ "name": "Lock", "active": false }] })");
    const auto area = tile->GetComponent<AreaUI>();
    Step();
    area->ShowAsLocked();
    EXPECT_FALSE(tile->IsActiveSelf());
    EXPECT_TRUE(area->IsLocked());

    area->ShowAsUnlocked();
    const RoutineHandle unlock = area->StartRoutine(area->PlayUnlockAnimation());
    EXPECT_FALSE(area->IsLocked());
    EXPECT_FALSE(FindObject("Lock", Search::IncludeInactive)->IsActiveSelf());
    // Read before any frame has run, so the tile jumps to its larger size as the animation starts
    // and then settles back to 1.
    EXPECT_GT(tile->LocalScale().x, 1.1f);
    Run(0.6f);
    EXPECT_FALSE(unlock.IsRunning());
    EXPECT_FLOAT_EQ(tile->LocalScale().x, 1);
    // The flash is drawn by the material, and a strength left above 0 would keep tinting the tile.
    EXPECT_EQ(area->GetMaterial()->GetFloat("_Strength"), 0);
}

TEST_F(MapPieces, AFocusedPictureSwellsAndDarkensAndComesBack) {
    const auto picture =
        Build(R"({ "rect": { "size": [100, 100] }, "components": { "Image": {}, "AreaButton": {} } })");
    const auto focus = picture->GetComponent<AreaButton>();
    // Called directly, without a pointer, and expected to reach the same scale and colour as the
    // planet under the pointer in the menu.
    focus->Focus();
    Run(0.2f);
    EXPECT_FLOAT_EQ(picture->LocalScale().x, 1.015f);
    EXPECT_NEAR(picture->GetComponent<Image>()->GetColor().r, 215.f / 255, 1e-3);
    focus->Unfocus();
    Run(0.2f);
    EXPECT_FLOAT_EQ(picture->LocalScale().x, 1);
    EXPECT_EQ(picture->GetComponent<Image>()->GetColor(), Color::White);
}

TEST_F(MapPieces, AStagesPowerIsRedUnlessThePlayerIsStronger) {
    const auto slot =
        Build(R"({ "rect": {}, "components": { "LevelSlotUI": { "_levelNumber": "Number", "_levelPower": "Power" } },
        "children": [{ "name": "Number", "components": { "Label": {} } }, { "name": "Power", "components": { "Label": {} } }] })");
    const auto power = FindObject("Power")->GetComponent<Label>();
    // The stage's power is 12. A player with 12 still sees red, and 13 is the first value that
    // turns it white, so equal power does not count as stronger.
    for (const auto& [playerPower, color] : {std::pair{12, Color{1, 0.353f, 0.31f, 1}}, {13, Color::White}}) {
        slot->GetComponent<LevelSlotUI>()->SetData(3, 12, playerPower);
        EXPECT_EQ(FindObject("Number")->GetComponent<Label>()->Text(), "3");
        EXPECT_EQ(power->Text(), "12");
        EXPECT_EQ(power->GetColor(), color);
    }
}

}  // namespace
