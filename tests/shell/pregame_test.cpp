#include <algorithm>

#include "engine/core/message_router.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "progress/characters/character_sheet.h"
#include "progress/quorins/quorin_data.h"
#include "progress/save/character_save_list.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/messages.h"
#include "shell/pregame/loadout_selection_element.h"
#include "shell/pregame/pregame_screen_player_manager.h"
#include "support/menu_test.h"

namespace {

// Torvel and Vennick can play; each has the three starting weapons, and a second primary, the Mudslinger, is crafted.
constexpr const char* SpareRifle = "tests/saves/spare_rifle.qgv";

class Pregame : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        std::string save = Files::Read(Driver::InRepository(SpareRifle));
        // And the Quorin Skitter, free to wear.
        save.replace(save.find("\"_runtimeWeapons\""), 0,
                     R"("_runtimeQuorins": [{ "_quorinId": 1, "_isUnlocked": true, "_hasPlayedAnimation": true }], )");
        PutSaveInHome(save);
        LaunchToHub();
        // As a stage button of the world map does, for 1-2.
        Play("open stage 1\nuntil shown Pregame/Safe/Body/Side/Play\nwait 0.5");
    }

    static std::string TextAt(std::string_view path) { return FindObject(path)->GetComponent<Label>()->ShownText(); }
    static int Selected() { return Save().GetCharacterSaveList().SelectedCharacter; }
    static bool PlayEnabled() { return FindObject("Side/Play")->GetComponent<Button>()->Interactable(); }

    // The weapons that the open grid offers, in its order.
    static std::vector<std::string> Offered() {
        std::vector<std::string> names;
        for (const auto& cell : FindObjects("Grid/Panel/List/View/Content")[0]->Children()) {
            if (cell->IsActive()) names.push_back(cell->GetComponent<LoadoutSelectionElement>()->Weapon()->Sheet()->Name());
        }
        return names;
    }
};

TEST_F(Pregame, OpensOnTheLastCharacterPlayedWithTheStagesElementsAndLoot) {
    EXPECT_EQ(TextAt("Header/Title"), "Toadstool Trail");
    EXPECT_EQ(TextAt("Hero/Name"), "Torvel");
    EXPECT_EQ(TextAt("Weapons/Primary/Name"), "Riveter");
    EXPECT_EQ(TextAt("Strong/Element1/Name"), "Fire");
    EXPECT_EQ(TextAt("Weak/Element2/Name"), "Earth");
    EXPECT_GT(FindObjects("Info/Stage/Rows/Row(Clone)").size(), 0u);
    EXPECT_TRUE(PlayEnabled());
}

TEST_F(Pregame, ALockedCharacterCanBeLookedAtButNotPlayed) {
    Play("tap Crew/Mirek/Button\nwait 0.6");
    EXPECT_EQ(TextAt("Hero/Name"), "Mirek");
    EXPECT_FALSE(PlayEnabled());
    Play("tap Crew/Vennick/Button\nwait 0.6");
    EXPECT_EQ(Selected(), static_cast<int>(ECharacter::Vennick));
    EXPECT_TRUE(PlayEnabled());
    // The next opening shows the last one who can play.
    Play("tap Crew/Mirek/Button\nwait 0.6\ntap Header/Back\nwait 0.3\nopen stage 1\nwait 0.5");
    EXPECT_EQ(TextAt("Hero/Name"), "Vennick");
}

TEST_F(Pregame, ASlotOffersItsOwnWeaponAndTheCraftedOnesOfItsTypeOnly) {
    Play("tap Weapons/Primary\nwait 0.3");
    EXPECT_EQ(Offered(), (std::vector<std::string>{"Mudslinger", "Riveter"}));
    EXPECT_EQ(TextAt("Loadout/Head/Name"), "Riveter") << "opens on the slot's own weapon";
    EXPECT_EQ(TextAt("Loadout/Equip/Label"), "EQUIPPED");
    EXPECT_FALSE(FindObject("Grid/Panel/Empty"));
    Play("tap Content/Mudslinger\nwait 0.3");
    EXPECT_EQ(TextAt("Loadout/Equip/Label"), "EQUIP");
    Play("tap Content/Riveter\nwait 0.3");
    EXPECT_EQ(TextAt("Loadout/Equip/Label"), "EQUIPPED");
    Play("tap Header/Back\nwait 0.3\ntap Weapons/Sidearm\nwait 0.3");
    EXPECT_EQ(Offered(), std::vector<std::string>{"Popper"});
}

TEST_F(Pregame, EquippingChangesTheLoadedSaveAndBackChangesNothing) {
    Play("tap Weapons/Primary\nwait 0.3\ntap Content/Mudslinger\nwait 0.3\ntap Header/Back\nwait 0.3");
    EXPECT_EQ(TextAt("Weapons/Primary/Name"), "Riveter");

    Play("tap Weapons/Primary\nwait 0.3\ntap Content/Mudslinger\nwait 0.3\ntap Loadout/Equip\nwait 0.3");
    EXPECT_EQ(TextAt("Weapons/Primary/Name"), "Mudslinger");
    EXPECT_EQ(Save().GetEquipment(static_cast<int>(ECharacter::Torvel), 0)->Name(), "Mudslinger");
    // Written with the next save made anywhere, not here.
    EXPECT_EQ(Files::Read(SaveFile::PathFor(settings.profile)).find("_characterLoadouts"), std::string::npos);

    // Only the shown character's own loadout is left out of the grid: Vennick may have the rifle too.
    Play("tap Crew/Vennick/Button\nwait 0.6\ntap Weapons/Primary\nwait 0.3");
    EXPECT_EQ(Offered(), (std::vector<std::string>{"Mudslinger", "Riveter"}));
}

TEST_F(Pregame, AWornQuorinIsSavedAtOnceAndOfferedNoMore) {
    Play("tap Quorins/Quorin2\nwait 0.3\ntap Content/Skitter\nwait 0.3\ntap Loadout/Equip\nwait 0.3");
    EXPECT_EQ(Save().GetQuorin(static_cast<int>(ECharacter::Torvel), 1)->Id(), 1);
    Play("expect save /_characterLoadouts/0/Quorins/1 == 1");
    // Torvel's other slots have nothing left to offer, and say so.
    Play("tap Quorins/Quorin1\nwait 0.3");
    EXPECT_EQ(TextAt("Grid/Panel/Empty"), "No free Quorin yet. Each one you win waits here.");
}

// The card turns for 0.389 s. Leaving the panel meanwhile cut the turn short and left it turning for good, so that no
// character could be chosen for the rest of the visit.
TEST_F(Pregame, LeavingThePanelWhileTheCardTurnsLeavesCharactersChoosable) {
    Play("tap Crew/Vennick/Button\nwait 0.1");
    ASSERT_TRUE(FindObject("Player")->GetComponent<PregameScreenPlayerManager>()->IsChanging());
    Play("tap Weapons/Primary\nwait 0.3\ntap Header/Back\nwait 0.3");
    Play("tap Crew/Torvel/Button\nwait 0.6");
    EXPECT_EQ(TextAt("Hero/Name"), "Torvel");
    EXPECT_EQ(Selected(), static_cast<int>(ECharacter::Torvel));
}

TEST_F(Pregame, AClickDuringATurnIsCarriedOutAfterIt) {
    Play("tap Crew/Vennick/Button\nwait 0.05\ntap Crew/Torvel/Button\nwait 0.2");
    EXPECT_EQ(TextAt("Hero/Name"), "Vennick");
    Play("wait 0.8");
    EXPECT_EQ(TextAt("Hero/Name"), "Torvel");
}

}  // namespace
