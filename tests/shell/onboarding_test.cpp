/*
 * Unlocks characters and areas in a loaded save and checks how the tutorial manager reveals them.
 * The fixture launches to the hub with the first stage won; a test then changes the save, calls
 * ForceCheckForTutorials and waits for the pass to run. What has been shown is recorded in flags
 * on the save, and the explanation of an area is queued in TutorialController.
 */
#include "progress/save/area_unlock_save_list.h"
#include "progress/save/character_save_list.h"
#include "progress/services/blocker_service.h"
#include "shell/areas/area_ui.h"
#include "shell/tutorials/new_area_tutorial_unlocker.h"
#include "shell/tutorials/new_tutorial_unlock_manager.h"
#include "shell/tutorials/tutorial_controller.h"
#include "support/menu_test.h"

namespace {

class Onboarding : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        PutSaveInHome(FirstStageWon(), false);
        LaunchToHub();
    }
    static NewTutorialUnlockManager& Manager() { return *NewTutorialUnlockManager::Instance(); }
    static std::shared_ptr<CharacterSave> Character(ECharacter character) {
        return Save().GetCharacterSaveList().GetCharacter(character);
    }
    // Waits first for the pass to begin, up to 1 s, then for it to end, up to 30 s. Without the
    // first wait, a manager that is not yet busy would look like one that has finished.
    bool AwaitPass() {
        return RunUntil([] { return Manager().IsBusy(); }, 1) && RunUntil([] { return !Manager().IsBusy(); }, 30);
    }
};

}  // namespace

TEST_F(Onboarding, NewCharactersAreRevealedUnderTheBlockerAndMarkedAsShown) {
    EXPECT_TRUE(Character(ECharacter::Vennick)->HasPlayedAnimation) << "the hub hands out Vennick and shows it";
    Character(ECharacter::Quillan)->UnlockNow();
    NewTutorialUnlockManager::ForceCheckForTutorials();
    ASSERT_TRUE(RunUntil([] { return IsShown("CharacterAnimation/Figure/Icon"); }, 5));
    EXPECT_TRUE(BlockerService::Instance()->IsBlocking());
    // The figure is on screen but the flag is still unset: the character is marked later than it
    // appears.
    EXPECT_FALSE(Character(ECharacter::Quillan)->HasPlayedAnimation);

    // Asked again during the pass: one more comes after it, for what has opened meanwhile.
    Character(ECharacter::Ostrak)->UnlockNow();
    NewTutorialUnlockManager::ForceCheckForTutorials();
    ASSERT_TRUE(RunUntil([] { return Character(ECharacter::Ostrak)->HasPlayedAnimation; }, 30));
    EXPECT_TRUE(Character(ECharacter::Quillan)->HasPlayedAnimation);
    // The last flag can be set before the pass is over, so its end is awaited before the blocker
    // is checked.
    ASSERT_TRUE(RunUntil([] { return !Manager().IsBusy(); }, 10));
    EXPECT_FALSE(BlockerService::Instance()->IsBlocking());
}

TEST_F(Onboarding, AnAreaToSkipOpensAtOnceAsksForNoTutorialAndIsDueAgain) {
    AreaUnlockSaveList& areas = Save().GetAreaUnlockSaveList();
    areas.UnlockArea(EArea::comet);
    areas.GetAreaUnlockFor(EArea::comet)->SetWillSkip(true);
    const Ref<NewAreaTutorialUnlocker> unlocker = FindComponent<NewAreaTutorialUnlocker>();
    NewTutorialUnlockManager::ForceCheckForTutorials();
    ASSERT_TRUE(AwaitPass());
    EXPECT_FALSE(unlocker->GetArea(1)->IsLocked());
    EXPECT_TRUE(TutorialController::Instance().Queue().empty());
    // Skipping opens the area but does not count as playing its animation: the flag stays false,
    // and the unlocker still lists one animation to play.
    EXPECT_FALSE(areas.GetAreaUnlockFor(EArea::comet)->HasUnlockAnimationPlayed);
    EXPECT_EQ(unlocker->GetAnimationsToPlay().size(), 1u);
}

TEST_F(Onboarding, AnOpenedAreaIsRevealedAndThenExplained) {
    Save().GetAreaUnlockSaveList().UnlockArea(EArea::comet);
    NewTutorialUnlockManager::ForceCheckForTutorials();
    ASSERT_TRUE(AwaitPass());
    EXPECT_FALSE(FindComponent<NewAreaTutorialUnlocker>()->GetArea(1)->IsLocked());
    EXPECT_FALSE(Save().GetAreaUnlockSaveList().CanPlayUnlockAnimationFor(EArea::comet));
    // Comet is area 1, the second one counted from 0, and its explanation is the single key in the
    // queue.
    EXPECT_EQ(TutorialController::Instance().Queue(), std::vector{ETutorialKey::areaUnlocked2});
}
