/*
 * Starts the menu on a handwritten save, walks to the crew panel by scripted taps and checks what
 * unlocking and upgrading do there. OpenCrew has to come first in a test, because the save must be
 * in place before the launch. From then on taps change the loaded save, and the checks read it
 * back through Of, or read the widgets through Text and IsShown.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "meta/crafting/craft_screen_manager.h"
#include "progress/weapons/weapon_recipe.h"
#include "progress/save/character_save_list.h"
#include "shell/characters/character_screen.h"
#include "support/menu_test.h"

namespace {

class CrewScreen : public MenuTest {
protected:
    // Torvel at `level`, with 25 Lucky Bolts and 12 Smoked Teas.
    void OpenCrew(int level = 0) {
        PutSaveInHome(R"({ "_stagesUnlocked": [{ "StageUnlocks": [true, true, true] }], "_selectedCultureName": "en-us",
            "_materials": [{ "_ingredientID": 101, "_amount": 25 }, { "_ingredientID": 102, "_amount": 12 }],
            "_characterSaveList": { "_characterSaves": [{ "Character": 0, "Unlocked": true, "HasViewed": true, "Level": )" +
                      std::to_string(level) + R"( }] },
            "_tutorials": { "Keys": ["optionsAccessibility", "initial_cutscene"] } })");
        LaunchToHub();
        Play("tap Dock/Crew\nuntil shown Characters/Body/Details/Upgrade\nwait 0.5");
    }
    static CharacterSave& Of(ECharacter character) { return *Save().GetCharacterSaveList().GetCharacter(character); }
    static std::string Text(std::string_view path) { return FindObject(path)->GetComponent<Label>()->ShownText(); }
};

// The screen keeps the character chosen for play while a locked one is on the card; the change is the card's.
TEST_F(CrewScreen, UnlockingActsOnTheCharacterOnTheCard) {
    OpenCrew();
    Play("tap Buttons/Mirek\nwait 0.5\ntap Details/Upgrade\nuntil shown Recipe/Window/Footer/Confirm\ntap Recipe/Window/Footer/Confirm\nwait 3");
    EXPECT_TRUE(Of(ECharacter::Mirek).Unlocked);
    EXPECT_EQ(Of(ECharacter::Torvel).Level, 0);
    // Unlocking Mirek costs 10 Smoked Teas: 12 - 10 = 2. The 25 Lucky Bolts stay whole.
    EXPECT_EQ(GlobalStatsManager::GetIngredientAmount(Save().FindMaterial(102)->Ingredient()), 2);
    EXPECT_EQ(GlobalStatsManager::GetIngredientAmount(Save().FindMaterial(101)->Ingredient()), 25);
    EXPECT_EQ(Save().GetCharacterSaveList().LastAvailableSelectedCharacter, 0);
}

TEST_F(CrewScreen, AtTheTopLevelFiveHeartsShowAndTheButtonOffersNothing) {
    OpenCrew(CharacterSaveList::MAX_LEVEL);
    for (int heart = 1; heart <= 5; ++heart)
        EXPECT_TRUE(IsShown("Details/Hearts/Heart" + std::to_string(heart) + "/Full")) << heart;
    EXPECT_FALSE(IsShown("Details/Upgrade/Caption"));
    EXPECT_FALSE(FindObject("Details/Upgrade")->GetComponent<Button>()->Interactable());

    // The button is disabled, so the handler is called directly to test its own refusal at the top
    // level. The step after it gives a recipe window the chance to appear before the check that
    // there is none.
    FindObject("Characters")->GetComponent<CharacterScreen>()->ClickOnUpgrade();
    Step();
    EXPECT_FALSE(IsShown("Characters/Recipe"));
    EXPECT_EQ(Of(ECharacter::Torvel).Level, 5);
}

TEST_F(CrewScreen, HealthGrowsWithEachLevel) {
    OpenCrew(2);
    EXPECT_EQ(Text("Details/Numbers/Health/Value"), "180");
    EXPECT_EQ(Text("Details/Numbers/Cooldown/Value"), "2 s");
    EXPECT_TRUE(IsShown("Details/Hearts/Heart2/Full"));
    EXPECT_FALSE(IsShown("Details/Hearts/Heart3/Full"));
}

// Each press makes the panel's recipe afresh, and the one before goes.
TEST_F(CrewScreen, EachOpenedRecipeGoesWhenTheNextOpens) {
    OpenCrew(1);
    // These refs do not keep a recipe alive: a ref tests false once its recipe is gone, which is
    // how the checks after the loop tell the old recipes from the last.
    std::vector<Ref<WeaponRecipe>> opened;
    for (int press = 0; press < 3; ++press) {
        Play("tap Details/Upgrade\nuntil shown Recipe/Window/Footer/Confirm\nwait 0.5");
        opened.push_back(FindComponent<CraftScreenManager>()->CurrentRecipe());
        // Closing without confirming leaves the level at 1, so the three presses ask for the same
        // upgrade. The recipe outlives the closed window until the next press, which is why the
        // third is still there at the end.
        Play("tap Recipe/Window/Close\nuntil gone Recipe/Window/Footer/Confirm");
    }
    EXPECT_FALSE(opened[0] || opened[1]);
    ASSERT_TRUE(opened[2]);
    EXPECT_EQ(opened[2]->IngredientsCost().at(0).Amount(), 20);
}

}  // namespace
