/*
 * Plays the pause menu and the revive cards through scripted keys, taps and pad presses, then
 * reads the result from the clock, the save and the objects on screen. The pause tests take
 * Time::Scale() as their main sign: 0 while the menu holds the run, 1 once it has let go. The
 * revive tests kill the player and then choose a card, give up or quit; where one needs a friend,
 * it changes the save before StartStage. Both fixtures rest on HudTest for the run and the input
 * helpers.
 */
#include "combat/weapons/player_runtime_stats.h"
#include "enemies/power_ups/power_up_controller.h"
#include "enemies/power_ups/power_up_data.h"
#include "engine/core/message_router.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "progress/characters/character_sheet.h"
#include "engine/reflection/describe.h"
#include "progress/save/save_file.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/hud/hud_test.h"
#include "run/loot/global_loot_manager.h"
#include "run/loot/loot_items.h"
#include "run/messages.h"
#include "run/pause/menu_pause.h"
#include "run/revive/revive_character_card.h"
#include "shell/options/options_screen_manager.h"

namespace {

using Pause = HudTest;

class Revive : public HudTest {
protected:
    // No screen empties a weapon slot, but a save may hold an empty one.
    static void LeaveOnlyTheSidearm(int character) {
        // The ID in slot 2 is read while the save still holds the old loadout, and it is the one
        // entry kept. The five others become -1, an empty place.
        const Loadout loadout{{{-1, -1, -1}}, {{-1, -1, Save().GetLoadout(character, 2)->ID()}}};
        // The new save starts as a copy of the current one, so what it already holds is carried
        // over and only this character's loadout differs.
        Json save = ToJson(Save());
        save["_characterLoadouts"].Items().at(character) = ToJson(loadout);
        GlobalStatsManager::LoadFromExternal(SaveFile::FromJson(save.Dump()));
        GlobalStatsManager::ExecuteSaveInitializer();
    }
};

TEST_F(Pause, TheBackKeyTogglesItButNotInACutsceneOrUnderTheOptions) {
    StartStage();
    RaiseMessage(MessageTypes::CutsceneStart{});
    Play("key Escape\ntap Safe/Open");
    EXPECT_EQ(Time::Scale(), 1);
    RaiseMessage(MessageTypes::CutsceneEnd{});

    Play("key Escape\nwait 0.5");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(FindObject("Window/PowerUps"));

    // Kept so that the checks below can tell a choice that was made and undone from one that never
    // took effect.
    const EJoystickType stick = Save().SelectedJoystickType();
    Play("tap Window/Options\nwait 0.5\ntap ControlMode/Next");
    EXPECT_NE(Save().SelectedJoystickType(), stick);
    // One press closes one layer: the first takes the options away and leaves the run paused, the
    // second closes the menu and starts the clock.
    Play("key Escape");
    EXPECT_FALSE(OptionsScreenManager::Instance()->IsOpen());
    EXPECT_EQ(Save().SelectedJoystickType(), stick) << "the choice was taken back";
    EXPECT_EQ(Time::Scale(), 0);
    Play("key Escape");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Pause, ASceneThatBeginsBehindTheMenuClosesIt) {
    StartStage();
    Play("key Escape\nwait 0.5");
    ASSERT_EQ(Time::Scale(), 0);
    RaiseMessage(MessageTypes::CutsceneStart{});
    EXPECT_EQ(Time::Scale(), 1) << "the scene hides the menu, and its steps wait on the clock";
    EXPECT_FALSE(FindObject("Window/Resume")) << "the menu is closed, not only hidden";
    RaiseMessage(MessageTypes::CutsceneEnd{});
}

TEST_F(Pause, AGamepadGetsThroughTheOptionsAndBackIntoTheRun) {
    StartStage();
    for (const auto button : {EPadButton::Start, EPadButton::Down, EPadButton::South}) {
        PressPad(button);
        Run(0.4f);
    }
    EXPECT_TRUE(OptionsScreenManager::Instance()->IsOpen());
    PressPad(EPadButton::South);
    Run(0.4f);
    EXPECT_FALSE(OptionsScreenManager::Instance()->IsOpen());
    EXPECT_EQ(Time::Scale(), 0);
    // This press resumes the run, so the mark is no longer on the options entry; there it would
    // open the options again and the clock would stay at 0.
    PressPad(EPadButton::South);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Pause, QuittingKeepsTheLootAndIsNoWin) {
    StartStage();
    const int before = Save().GetCurrencyValue(ECurrencyType::SoftCurrency);
    // The loot is handed over directly, so the exact sum can be checked: banking it twice on the
    // way out would add 240 instead of 120.
    GlobalLootManager::GetItem(std::make_shared<LootCurrency>(ECurrencyType::SoftCurrency, 120));
    Play("tap Safe/Open\nwait 0.5\ntap Window/Quit\nuntil scene MainMenu");
    EXPECT_EQ(Save().GetCurrencyValue(ECurrencyType::SoftCurrency), before + 120);
    EXPECT_FALSE(EndGameSceneManager::PlayerWon());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Pause, LeavingByAnotherRoadDoesNotFreezeTheNextScene) {
    StartStage();
    Play("key Escape");
    // Reset() is called while the clock stands at 0 and no button of the menu has been pressed, so
    // the way out itself has to set the clock going again.
    FindComponent<Menu_Pause>()->Reset();
    Play("until scene MainMenu");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Pause, ClearingTheDataAsksFirstAndThenStartsAfresh) {
    // An unusual amount, which lets the last comparison tell a new save from the old one without
    // knowing what a new save starts with.
    Save().SetCurrency(ECurrencyType::SoftCurrency, 4321);
    StartStage();
    Play("key Escape\nwait 0.5\ntap Window/Options\nwait 0.5\ntap More/ClearData\ntap Window/Cancel");
    EXPECT_EQ(Save().GetCurrencyValue(ECurrencyType::SoftCurrency), 4321);
    Play("tap More/ClearData\ntap Window/Ok\nuntil scene KvxLauncher");
    EXPECT_NE(Save().GetCurrencyValue(ECurrencyType::SoftCurrency), 4321);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Pause, InADungeonItListsThePowerUpsTakenAndTheHudCountsTheFloors) {
    Save().SetDifficulty(1);
    StartDungeon();
    const auto powerUp = Level().GetRandomPowerUp(0);
    Player().GetPowerUpController()->ActivatePowerUp(powerUp);
    Play("key Escape");
    // The entries count from 1, so one power-up fills Well/1 and leaves no Well/2.
    ASSERT_TRUE(FindObject("PowerUps/Well/1"));
    EXPECT_EQ(FindObject("PowerUps/Well/1")->GetComponent<Image>()->GetSprite(), powerUp->Icon());
    EXPECT_FALSE(FindObject("PowerUps/Well/2"));
    EXPECT_FALSE(FindObject("Status/Danger"));

    Play("key Escape\nexpect text Floor/Chip/Label \"Floor 1\"");
    // The message is raised by hand, without walking the floors. It carries the section count, and
    // the label must show just that: with three sections the value 3 reads Floor 3, not Floor 4.
    RaiseMessage(MessageTypes::ChangedSectionIndex{Level().SectionCount()});
    Play("wait 1.1\nexpect text Floor/Chip/Label \"Floor " + std::to_string(Level().SectionCount()) + "\"");
}

TEST_F(Revive, DealsTheOthersInOrderAndGoesOnWithTheOneChosen) {
    Unlock(ECharacter::Quillan);
    Unlock(ECharacter::Vennick);
    Save().GetCharacterSaveList().GetCharacter(ECharacter::Vennick)->Level = 2;
    GlobalStatsManager::UpdateSelectedCharacter(2);
    LeaveOnlyTheSidearm(2);
    StartStage();
    EXPECT_FALSE(FindObject("Keys/Moves/Swap")) << "one weapon";
    DieAndAwaitCards();

    std::vector<int> dealt;
    for (const auto& card : FindComponents<ReviveCharacterCard>()) dealt.push_back(card->Character);
    // The fallen character, 2, is left out and the others keep their order, locked ones included.
    EXPECT_EQ(dealt, (std::vector{0, 1, 3, 4, 5}));
    EXPECT_EQ(FindObjects("Friendship").size(), 1u);

    Play("tap Card2\nexpect text Card4/Friendship/Level \"2\"");
    EXPECT_FALSE(GlobalStatsManager::HasRevived()) << "locked";
    Play("tap Card4\nuntil gone Window/GiveUp within 0.1");
    EXPECT_EQ(Player().GetCharacterSheet()->Character(), ECharacter::Vennick);
    // The fallen character had one weapon and no swap key, so the controls have to be brought up
    // to date for the loadout of the new one.
    EXPECT_TRUE(FindObject("Keys/Moves/Swap"));
}

// Fire hammered on through the death is meant for the fight: it neither gives up nor chooses a friend. The press the
// player makes once it has stopped takes the marked card, the one friend there is.
TEST_F(Revive, AHammeredFireKeyChoosesNothingAndTheNextPressTakesTheMarkedCard) {
    Unlock(ECharacter::Hollox);
    StartStage();
    KillPlayer();
    // No wait for the cards follows this loop, so 200 presses and the half second after them must
    // cover the fall and the arrival of the cards, or the last press finds nothing to take.
    for (int press = 0; press < 200; ++press) Play("key Space");
    EXPECT_FALSE(GlobalStatsManager::HasRevived());
    EXPECT_FALSE(HasEnded());
    Play("wait 0.5\nkey Space");
    EXPECT_EQ(Player().GetCharacterSheet()->Character(), ECharacter::Hollox);
}

TEST_F(Revive, AGamepadCanGiveUpAndLeaveTheLostScreen) {
    Unlock(ECharacter::Mirek);
    StartStage();
    DieAndAwaitCards();
    PressPad(EPadButton::Down);
    PressPad(EPadButton::South);
    ASSERT_TRUE(HasEnded());
    EXPECT_FALSE(EndGameSceneManager::PlayerWon());
    // Presses until the lost screen is gone, with at most 30 * 0.4 = 12 seconds of waiting, so a
    // screen that ignores the pad fails the test instead of hanging it.
    for (int press = 0; press < 30 && HasEnded(); ++press) {
        PressPad(EPadButton::South);
        Run(0.4f);
    }
    Play("until scene MainMenu");
}

TEST_F(Revive, ThePopupDoesNotFollowAQuitIntoTheMenu) {
    StartStage();
    DieAndAwaitCards();
    // The pause menu is opened over the waiting cards, and quitting must take both away.
    Play("key Escape\nwait 0.5\ntap Window/Quit\nuntil scene MainMenu");
    EXPECT_FALSE(FindObject("Window/GiveUp"));
}

}  // namespace
