/*
 * Checks the Quorin pages, the dungeon list, the key payment, the reveal animation and the loadout
 * cell against one save that the fixture launches before each test. Most tests move through the
 * menu with play scripts and compare labels and object states, while others call a component
 * directly to reach cases a tap could not. The live save shows what changed in memory, and the
 * save file shows what was really written.
 */
#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/graphics/sprite.h"
#include "engine/core/json.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "meta/quorins/key_confirmation_pop_up.h"
#include "meta/quorins/new_quorin_animation.h"
#include "engine/ui/image.h"
#include "meta/badges/notificatio_controller.h"
#include "meta/quorins/new_quorin_tutorial_unlocker.h"
#include "meta/quorins/quorin_loadout_selection_element.h"
#include "meta/quorins/quorin_dungeon_button.h"
#include "meta/quorins/quorin_dungeons_screen.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "run/loot/display/loot_display.h"
#include "run/static_event_router.h"
#include "support/menu_test.h"

using testing::ElementsAre;

namespace {

// The real menu, on a save with Quorins at every stage: 0 ready to rank up, 1 at the top rank, 2 ready for its last
// rank but one, 6 won back from its dungeon, and the others still locked.
class QuorinScreens : public MenuTest {
protected:
    // The third currency is allegiance, 1000 here, and the fourth is the keys, 2 here; the rank-up
    // and key tests count from these numbers. Quorins missing from the list, such as 3, are the
    // locked ones.
    QuorinScreens() {
        PutSaveInHome(R"({
          "_stagesUnlocked": [{ "StageUnlocks": [true, true, true, true, true] }],
          "_currencies": [900, 40, 1000, 2],
          "_runtimeQuorins": [
            { "_quorinId": 0, "_isUnlocked": true, "_currentXp": 600 },
            { "_quorinId": 1, "_isUnlocked": true, "_rank": 3 },
            { "_quorinId": 2, "_isUnlocked": true, "_rank": 1, "_currentXp": 2400 },
            { "_quorinId": 6, "_isUnlocked": true }],
          "_selectedCultureName": "en-us",
          "_tutorials": { "Keys": ["optionsAccessibility", "initial_cutscene", "velmarRank", "quorinDungeonOnboarding", "holloxOnboarding"] } })");
        LaunchToHub();
    }

    static std::string Text(std::string_view path) { return FindObject(path)->GetComponent<Label>()->Text(); }
    // Parses the file anew on each call, so it tells what has been written, which the live save
    // cannot.
    static Json OnDisk() { return Json::Parse(Files::Read(SaveFile::PathFor(SaveFile::CurrentProfileName()))); }
    static std::shared_ptr<RuntimeQuorin> Quorin(int id) { return Save().FindQuorin(id); }
};

// Quorin 2 starts at rank 1 with 2400 experience. One rank-up takes it to rank 2, empties the
// experience and adds 160 allegiance to the 1000. The second press comes in the same frame and
// must add nothing.
TEST_F(QuorinScreens, ARankUpGrantsTheRanksAllegianceOnceAndIsSavedAtOnce) {
    Play("open quorin 2\nuntil shown RankUp/Upgrade");
    const auto upgrade = FindObject("RankUp/Upgrade")->GetComponent<Button>();
    upgrade->Press();
    upgrade->Press();
    EXPECT_EQ(Quorin(2)->Rank(), 2);
    EXPECT_EQ(Quorin(2)->CurrentXp(), 0);
    // Ranking up from 1 earns the table's entry for rank 1.
    EXPECT_EQ(Save().GetCurrencyValue(ECurrencyType::Allegiance), 1160);
    // No frame has run since the presses, so the write has to happen within the press itself.
    // Entry 2 of the saved list is also the Quorin with id 2.
    Json saved = OnDisk();
    EXPECT_EQ(saved["_runtimeQuorins"].Items()[2]["_rank"].AsNumber(), 2);
    EXPECT_EQ(saved["_currencies"].Items()[2].AsNumber(), 1160);
    EXPECT_FALSE(IsShown("RankUp/Upgrade"));
}

TEST_F(QuorinScreens, APageShowsLockedAndTopRankQuorinsAsSuch) {
    Play("open quorin 3\nuntil shown QuorinInfo/Page\nwait 0.1");
    EXPECT_EQ(Text("Page/Name"), "???");
    EXPECT_EQ(Text("Page/Stats/Label"), "???");
    EXPECT_FALSE(IsShown("RankUp"));
    EXPECT_FALSE(IsShown("Stage/Stars"));

    Play("tap Header/Back\nopen quorin 1\nuntil shown Experience/Bar/Max\nwait 0.1");
    EXPECT_FALSE(IsShown("RankUp"));
    EXPECT_TRUE(IsShown("Stage/Stars/Star3/On"));
    // The save gives this Quorin no experience, yet at the top rank the bar has to stand full.
    const auto bar = FindObject("Experience/Bar")->GetComponent<Slider>();
    EXPECT_EQ(bar->Value(), bar->MaxValue());
}

TEST_F(QuorinScreens, AVelmarDifficultyShowsTheVelmarDungeonsAndWhatIsOwned) {
    // Set before the screen opens, so that the rows are built for this difficulty.
    Save().SetDifficulty(3);
    Play("open dungeons\nuntil shown Row/Planet");
    EXPECT_EQ(Text("Row/Planet/Title"), "Mossy Burrow (Velmar)");
    EXPECT_EQ(FindObject("Header/Difficulty/Icon")->GetComponent<Image>()->GetSprite()->Name(), "Velmar2");
    EXPECT_EQ(Text("Row/Planet/Floors"), "14 floors");
    // Its Quorin is owned: the card lists the rest of the prize.
    EXPECT_TRUE(IsShown("Planet/Scene/Owned"));
    const auto planet = FindObject("Row/Planet")->GetComponent<QuorinDungeonButton>();
    EXPECT_NE(planet->LootDisplays()[0]->Owner().Find("Amount")->GetComponent<Label>()->Text(), "1");

    // The comet is not reached yet: its row is dimmed and takes no presses, and its title names
    // the area to reach in place of a dungeon.
    const auto comet = FindObject("Row/Comet")->GetComponent<CanvasGroup>();
    EXPECT_FALSE(comet->Interactable());
    EXPECT_EQ(comet->Alpha(), 0.5f);
    EXPECT_EQ(Text("Row/Comet/Title"), "Reach Shiver");
    EXPECT_FALSE(IsShown("Comet/Scene/Owned"));
    EXPECT_TRUE(IsShown("Comet/Scene/Lock"));
}

TEST_F(QuorinScreens, TheKeysArePaidOncePerPlayAndNeverBelowZero) {
    // The popup is closed at this point, so the search has to include inactive objects.
    const auto popup = FindComponent<KeyConfirmationPopUp>(Search::IncludeInactive);
    int plays = 0;
    // Registered once and kept for both openings, so the count runs on: it is 1 after the paid
    // play and must still be 1 after the refused one.
    popup->OnPlay().Register([&plays] { ++plays; });
    const auto play = popup->Owner().Find("Window/Pay")->GetComponent<Button>();

    // The Hard planet dungeon costs both keys.
    GlobalStatsManager::CreateNewQuorinDungeon(Resources::Load<QuorinDungeonData>("Dungeons/Planet/Hard"));
    popup->Open();
    EXPECT_TRUE(play->Interactable());
    // Calling the handler goes round the button's own interactable check, so the handler itself
    // has to refuse. The first call takes the keys from 2 to 0, and the second finds none to take.
    popup->OnPlayClicked();
    popup->OnPlayClicked();
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(Save().GetCurrencyValue(ECurrencyType::KeyCurrency), 0);

    // With 0 keys the button is disabled on opening, and a direct call still neither plays nor
    // takes the balance below zero.
    popup->Open();
    EXPECT_FALSE(play->Interactable());
    popup->OnPlayClicked();
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(Save().GetCurrencyValue(ECurrencyType::KeyCurrency), 0);
}

TEST_F(QuorinScreens, ARevealThatWentWithItsSceneHearsNoLaterPickup) {
    const auto reveal = Instantiate(Resources::LoadTemplate("QuorinAnimation"));
    Destroy(reveal);
    // This frame lets the destruction finish before the pickup is announced. The frame after the
    // trigger gives a listener left behind the time to show itself.
    Step();
    StaticEventRouter::OnCollectLootQuorin().Trigger({Quorin(0)->Data()});
    Step();
    EXPECT_FALSE(FindObject("QuorinAnimation(Clone)", Search::IncludeInactive));
}

TEST_F(QuorinScreens, RevealsInTheMenuPlayOneAfterAnother) {
    const auto unlocker = FindComponent<NewQuorinTutorialUnlocker>();
    std::vector<std::shared_ptr<RuntimeQuorin>> waiting;
    // The Quorins are gathered in the order of the save, 2 before 6, and the names expected at the
    // end follow that order.
    for (const auto& quorin : Save().RuntimeQuorins()) {
        if (quorin->QuorinId() == 2 || quorin->QuorinId() == 6) waiting.push_back(quorin);
    }
    unlocker->StartRoutine(unlocker->WaitAnimations(waiting));

    std::vector<std::string> names;
    for (int reveal = 0; reveal < 2; ++reveal) {
        // An assertion that stops the test, because the next line reads the label and needs the
        // reveal to exist.
        ASSERT_TRUE(RunUntil([] { return IsShown("QuorinAnimation(Clone)/Name"); }, 2));
        names.push_back(Text("QuorinAnimation(Clone)/Name"));
        ASSERT_TRUE(RunUntil([] { return !FindObject("QuorinAnimation(Clone)", Search::IncludeInactive); }, 6));
        // After the first reveal there must be a pause: 0.4 seconds later the second is still not
        // on show. Nothing follows the second, so the check is made once.
        if (reveal == 0) {
            Run(0.4f);
            EXPECT_FALSE(IsShown("QuorinAnimation(Clone)"));
        }
    }
    EXPECT_THAT(names, ElementsAre("Wink", "Sip"));
}

TEST_F(QuorinScreens, ACellBadgesWhatWantsTheEye) {
    const auto cell = Build(R"({ "template": "quorins/cell" })")->GetComponent<QuorinLoadoutSelectionElement>();
    Step();
    const auto badge = cell->Owner().Find("Notification")->GetComponent<NotificatioController>();
    const auto icon = cell->Owner().Find("Icon")->GetComponent<Image>();

    // In the codex: a locked Quorin is a silhouette without a frame, one that can rank up calls for a look.
    cell->UpdateDisplayOnGundex(Quorin(3));
    EXPECT_EQ(icon->GetColor(), Color::Black);
    EXPECT_FALSE(cell->Owner().Find("Frame")->IsActiveSelf());
    EXPECT_FALSE(badge->IsTurnedOn());
    cell->UpdateDisplayOnGundex(Quorin(0));
    EXPECT_EQ(icon->GetColor(), Color::White);
    EXPECT_TRUE(badge->IsTurnedOn());
    // Pressing the cell counts as having looked, and this is recorded on the Quorin itself, not on
    // the cell.
    cell->GetButton()->Press();
    EXPECT_TRUE(Quorin(0)->ConsumedNotification);

    // On the character card: an empty slot calls while a found Quorin is not worn.
    cell->UpdateDisplayOnPreGame(nullptr, 0, true, false, 0);
    EXPECT_TRUE(badge->IsTurnedOn());
    // Quorin 1 is at the top rank, so no rank-up is waiting that could light the badge on a filled
    // slot.
    cell->UpdateDisplayOnPreGame(Quorin(1), 0, false, false, 0);
    EXPECT_FALSE(badge->IsTurnedOn());
}

}  // namespace
