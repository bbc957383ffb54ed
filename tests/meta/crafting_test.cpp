/*
 * Plays the workshop and the codex through a started game: crafting, ranking up, raising traits,
 * character operations and the tabs that list weapons. Most tests launch from one stored save,
 * open a page by scripted taps, then mix real input with direct calls on the weapon or its panel.
 * A direct call changes the weapon behind the page's back, so UpdateGUIData usually follows before
 * anything shown is read. Amounts held, coins and quest counts are compared with the save's
 * starting 16 Scrap and 600 coins. One last test needs no game and covers the parsing of upgrade
 * codes.
 */
#include <gmock/gmock.h>

#include "enemies/power_ups/power_up_data.h"
#include "enemies/power_ups/runtime_power_up.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/graphics/sprite.h"
#include "engine/text/format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/crafting/craft_screen_manager.h"
#include "meta/crafting/gundex_screen_manager.h"
#include "meta/crafting/stat_upgrade_button.h"
#include "meta/crafting/upgrade_sheet.h"
#include "meta/crafting/weapon_craft_screen_manager.h"
#include "meta/quests/main_quest_stats.h"
#include "meta/quorins/quorin_loadout_selection_element.h"
#include "progress/characters/character_sheet.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/save/character_save_list.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_recipe.h"
#include "progress/weapons/weapon_sheet.h"
#include "shell/info/weapon_info_screen_manager.h"
#include "shell/pregame/loadout_selection_element.h"
#include "support/menu_test.h"
#include "utils/localization/rosetta_stone.h"

namespace {

constexpr int Scrap = 1;
constexpr std::string_view CraftCharge = "event:/Crafting/CraftCharge";

class Workshop : public MenuTest {
protected:
    // The save holds Mudslinger's blueprints and what it takes to craft it, rank it up once and raise a trait.
    void StartAtHub() {
        // The save has to be in place before the launch, which is when the game reads it.
        PutSaveInHome(Files::Read(Driver::InRepository("tests/saves/workshop.qgv")));
        LaunchToHub();
    }
    void OpenMudslinger() {
        StartAtHub();
        // Content/1 is the second cell of the codex grid. Mudslinger stands there because the one
        // crafted weapon sorts first and those with blueprints follow, so a change to the save or
        // to the sorting can make this open another weapon.
        Play("tap Dock/Codex\nwait 0.3\ntap Content/1\nuntil shown Info/Left/Upgrade");
    }
    void OpenBench() {
        OpenMudslinger();
        Play("tap Info/Left/Upgrade\nuntil shown Bench/Window/Hold");
    }

    // Inactive objects are searched too, since tests ask for the bench while it is closed.
    static Ref<WeaponCraftScreenManager> Bench() {
        return FindComponent<WeaponCraftScreenManager>(Search::IncludeInactive);
    }
    static Ref<CraftScreenManager> TraitUp() {
        // Found by path and not by type, because the menu has another CraftScreenManager at
        // Menu/Craft.
        return FindObject("Info/TraitUp", Search::IncludeInactive)->GetComponent<CraftScreenManager>();
    }
    static std::shared_ptr<RuntimeWeapon> Mudslinger() { return GlobalStatsManager::GetWeapon("Mudslinger"); }
    static int Held(int ingredient) {
        for (const auto& sheet : IngredientSheetCollection::Collection()->Ingredients())
            if (sheet->Id() == ingredient) return GlobalStatsManager::GetIngredientAmount(sheet);
        // An id that no sheet has gives -1, which keeps a mistyped id apart from an ingredient of
        // which none is held.
        return -1;
    }
    static int Coins() { return Save().GetCurrencyValue(ECurrencyType::SoftCurrency); }
    std::string OnDisk() const { return Files::Read(SaveFile::PathFor(settings.profile)); }
};

// One craft costs 5 Scrap and 180 coins, so 16 and 600 become 11 and 420. A second payment would
// show in either number.
TEST_F(Workshop, AHoldCraftsOnceHoweverManyFingersPressAndSaves) {
    OpenBench();
    auto& owned = Save().GetMainQuestStats().WeaponsOwned();
    const int ownedBefore = owned[0].Value();
    const auto bench = Bench();
    bench->OnClickDown();
    Run(0.5f);
    bench->OnClickDown();  // A second finger while the bar fills.
    // Long enough for the hold to complete, and for a second charge, had the other finger started
    // one, to show up in the amounts.
    Run(3);
    EXPECT_TRUE(Mudslinger()->Crafted());
    EXPECT_EQ(Held(Scrap), 11);
    EXPECT_EQ(Coins(), 420);
    EXPECT_EQ(Audio::PlayingCount(CraftCharge), 0);

    // A confirmation that comes late, after the panel has closed, finds nothing to pay for.
    bench->ConsumeIngredients();
    EXPECT_EQ(Held(Scrap), 11);
    EXPECT_EQ(Coins(), 420);
    // Slot 0 also rises for a rare weapon, as a later test shows, while the other slots go by
    // rarity; crafting this weapon leaves slot 1 at zero.
    EXPECT_EQ(owned[0].Value(), ownedBefore + 1);
    EXPECT_EQ(owned[1].Value(), 0);
    EXPECT_NE(OnDisk().find("\"_crafted\": true"), std::string::npos);
}

// The weapon page and a power-up card write a fraction and a percentage alike, each as its culture does.
TEST_F(Workshop, TheWeaponPageAndAPowerUpWriteNumbersInTheCulturesForm) {
    // Two made-up power-ups supply the figures: 0.373 needs a decimal in its percentage, 37.3, and
    // 0.35 gives a whole one, 35.
    WriteAsset("data/PowerUps/Figures.json", R"({ "entries": {
        "Hot": { "type": "PowerUpData", "_type": "ImproveWeaponTrait", "_nameTextCode": "PowerUpHotRounds",
                 "_weaponTraits": [{ "Trait": "BaseDamage", "Amount": [0.373] }] },
        "Patch": { "type": "PowerUpData", "_type": "HealthRecover", "_nameTextCode": "PowerUpPatchUp", "_amount": 0.35 } } })");
    OpenMudslinger();
    // Crafts the weapon directly, without the bench and its price, so that the page can show its
    // stats.
    Mudslinger()->Craft();
    Mudslinger()->SetStat(EWeaponTrait::BaseDamage, 37.3f);
    Mudslinger()->SetStat(EWeaponTrait::CriticalChance, 0.35f);
    Mudslinger()->SetStat(EWeaponTrait::Accuracy, 0.96f);
    const auto shown = [](std::string_view row) {
        return FindObject("Info/Right/Stats/" + std::string(row) + "/Value")->GetComponent<Label>()->ShownText();
    };
    const auto described = [](const std::string& name) {
        return RuntimePowerUp(Resources::Load<PowerUpData>("PowerUps/Figures/" + name)).Description();
    };
    struct Case {
        const char* culture;
        const char* fraction;
        const char* percent;
        const char* fractionPercent;
        const char* accuracy;
    };
    // German and French put a no-break space before the percent sign, and Turkish puts the sign in
    // front of the number. The decimal mark is a comma in all three and a point in English.
    const Case cases[] = {
        {"de-de", "37,3", "35\u00a0%", "37,3\u00a0%", "0,96"},
        {"fr-fr", "37,3", "35\u00a0%", "37,3\u00a0%", "0,96"},
        {"tr-tr", "37,3", "%35", "%37,3", "0,96"},
        {"en-us", "37.3", "35%", "37.3%", "0.96"},
    };
    for (const Case& each : cases) {
        RosettaStone::LoadCulture(each.culture);
        // Writes the page's numbers anew under the culture just loaded; the descriptions below are
        // built afresh at each call.
        FindComponent<WeaponInfoScreenManager>()->UpdateGUIData();
        EXPECT_EQ(shown("BaseDamageDisplay"), each.fraction) << each.culture;
        EXPECT_EQ(shown("CriticalChanceDisplay"), each.percent) << each.culture;
        EXPECT_EQ(Mudslinger()->GetStat(EWeaponTrait::Accuracy).GetStatDisplayAtCurrentLevel(), each.accuracy)
            << "a plain trait keeps its digits in " << each.culture;
        // The description wraps its figure in markup, so the ">" and "<" make the match cover the
        // whole figure: "35%" would not be found inside "135%".
        EXPECT_THAT(described("Hot"), testing::HasSubstr(std::string(">") + each.fractionPercent + "<")) << each.culture;
        EXPECT_THAT(described("Patch"), testing::HasSubstr(std::string(">") + each.percent + "<")) << each.culture;
    }
}

TEST_F(Workshop, EachRowOfTheBenchNamesItsIngredientBesideTheCount) {
    OpenBench();
    const auto row = [](std::string_view path) { return FindObject(path)->GetComponent<Label>()->ShownText(); };
    EXPECT_EQ(row("Bench/Window/Recipe/Row1/Name"), "Scrap");
    // Held comes before needed: 16 Scrap in the save, 5 for the craft.
    EXPECT_EQ(row("Bench/Window/Recipe/Row1/Count"), "16/5");
    EXPECT_EQ(row("Bench/Window/Recipe/Row2/Name"), "Loam");
}

TEST_F(Workshop, ClosingTheBenchMidHoldSpendsNothingAndSilencesTheCharge) {
    OpenBench();
    Bench()->OnClickDown();
    // Half a second is short of a full hold, so the charge is still sounding when the panel
    // closes.
    Run(0.5f);
    EXPECT_EQ(Audio::PlayingCount(CraftCharge), 1);
    Play("tap Bench/Window/Close");
    // Waits longer than a whole hold takes, so that a fill which went on after the closing would
    // be caught crafting the weapon.
    Run(3);
    EXPECT_FALSE(Mudslinger()->Crafted());
    EXPECT_EQ(Held(Scrap), 16);
    EXPECT_EQ(Audio::PlayingCount(CraftCharge), 0);
    EXPECT_FALSE(Bench()->IsFilling());
}

TEST_F(Workshop, LettingGoEarlyDrainsTheBarInHalfTheHoldAndPressingAgainFillsFromThere) {
    OpenBench();
    const auto bench = Bench();
    bench->OnClickDown();
    Run(0.8f);
    bench->OnClickUp();
    const float reached = bench->FillWidth();
    EXPECT_GT(reached, 0);
    Run(0.4f);
    // Still draining 0.4 seconds after the release, so the width read next lies between empty and
    // the width reached.
    EXPECT_TRUE(bench->IsUnfilling());
    const float halfway = bench->FillWidth();
    EXPECT_LT(halfway, reached);
    bench->OnClickDown();
    EXPECT_FALSE(bench->IsUnfilling());
    Run(0.05f);
    // The second press must go on from the drained width and not from zero; the factor 0.9 leaves
    // a little slack below it.
    EXPECT_GT(bench->FillWidth(), halfway * 0.9f);
    bench->OnClickUp();
    Run(1);
    // With the finger off for a whole second the bar runs empty, and neither the weapon nor the
    // 600 coins have changed.
    EXPECT_EQ(bench->FillWidth(), 0);
    EXPECT_FALSE(Mudslinger()->Crafted());
    EXPECT_EQ(Coins(), 600);
}

TEST_F(Workshop, ARankUpStopsAtTheTopHoweverOftenItIsConfirmed) {
    OpenMudslinger();
    const auto weapon = Mudslinger();
    // Crafting gives rank 0 and the two rank-ups give rank 2, one below the top.
    weapon->Craft();
    weapon->RankUp();
    weapon->RankUp();
    Save().GetMainQuestStats().MaxWeaponRank()[0].SetValue(3);
    // Hands out twice the price of the last rank, here in ingredients and below in coins, so that
    // a second confirmation could be paid for and only the top rank can stop it.
    for (const auto& line : weapon->RankUpRecipe()->IngredientsCost())
        GlobalStatsManager::ReceiveIngredient(line.Ingredient()->Id(), line.Amount() * 2);
    GlobalStatsManager::ReceiveCurrency(ECurrencyType::SoftCurrency, weapon->RankUpRecipe()->SoftCurrencyCost() * 2);
    FindComponent<WeaponInfoScreenManager>()->UpdateGUIData();
    Play("tap Info/Left/Upgrade\nuntil shown Bench/Window/Hold");
    const int coins = Coins();
    Bench()->OnClickDown();
    Run(3);
    // Confirms again, directly, once the weapon has reached the top.
    Bench()->ConsumeIngredients();
    Run(3);
    EXPECT_EQ(weapon->Rank(), 3);
    // Recipes are indexed by the rank they start from, so index 2 is the step from 2 to 3. Exactly
    // one such price may be gone.
    EXPECT_EQ(Coins(), coins - weapon->Sheet()->RankUpRecipes()[2]->SoftCurrencyCost());
    // A higher count is never lowered.
    EXPECT_EQ(Save().GetMainQuestStats().MaxWeaponRank()[0].Value(), 3);
    EXPECT_EQ(Save().GetMainQuestStats().MaxWeaponRank()[0].Value(), 3);
    EXPECT_FALSE(IsShown("Info/Left/Upgrade"));
    // Each star slot has its lit picture as first child, so counting the active ones gives the
    // rank shown.
    EXPECT_EQ(std::ranges::count_if(FindObject("Info/Left/Picture/Stars")->Children(),
                                    [](const auto& slot) { return slot->Children().at(0)->IsActive(); }),
              3);
}

TEST_F(Workshop, WithNoWeaponTheFullyUpgradedViewShowsNoNextValue) {
    OpenMudslinger();
    const auto panel = TraitUp();
    panel->SetWeapon(nullptr);
    // The recipe is a real one, but with no weapon set there is no trait level to read, and the
    // panel must show neither a next value nor a way to confirm.
    panel->EnableScreen(Mudslinger()->Sheet()->TraitUpRecipes()[0], EWeaponOperation::traitUp, ERarity::common);
    EXPECT_FALSE(IsShown("TraitUp/Window/Body/Trait/Next"));
    EXPECT_FALSE(IsShown("TraitUp/Window/Body/Trait/Arrow"));
    EXPECT_FALSE(IsShown("TraitUp/Window/Footer/Confirm"));
    EXPECT_FALSE(panel->CanCraft());

    // The hold panel given no recipe, as for a rank that has none.
    panel->DisableScreen();
    // Without a recipe the panel still opens for the sheet, but offers nothing to hold and reports
    // that it cannot craft.
    Bench()->EnableScreen(nullptr, EWeaponOperation::rankUp, ERarity::common, Mudslinger()->Sheet());
    EXPECT_FALSE(IsShown("Bench/Window/Hold"));
    EXPECT_FALSE(Bench()->CanCraft());
}

TEST_F(Workshop, ATraitRowShowsItsLevelsLeftAndIsFullAtTen) {
    OpenMudslinger();
    const auto weapon = Mudslinger();
    weapon->Craft();
    for (int rank = 0; rank < 3; ++rank) weapon->RankUp();
    const EWeaponTrait trait = weapon->Sheet()->UpgradableStats()[0];
    for (int level = 0; level < 3; ++level) weapon->UpgradeStat(trait);
    FindComponent<WeaponInfoScreenManager>()->UpdateGUIData();
    const auto row = FindObject("TraitRows/Trait1");
    // The bar shows what is left and not what is taken: 3 of 10 levels leave 0.7.
    EXPECT_FLOAT_EQ(FindObject("Trait1/Bar/Left")->GetComponent<Image>()->FillAmount(), 0.7f);
    EXPECT_TRUE(IsShown("Trait1/Plus"));
    // Seven more levels, 3 up to 9, bring the trait to its limit of ten.
    for (int level = 3; level < 10; ++level) weapon->UpgradeStat(trait);
    FindComponent<WeaponInfoScreenManager>()->UpdateGUIData();
    EXPECT_FALSE(IsShown("Trait1/Plus"));
    EXPECT_TRUE(IsShown("Trait1/Max"));
    // A full trait must not ask for attention either.
    EXPECT_FALSE(row->GetComponent<StatUpgradeButton>()->ShowNotification());
}

TEST_F(Workshop, TheTraitUpgradeIsPaidCountedAndSaved) {
    OpenMudslinger();
    const auto weapon = Mudslinger();
    weapon->Craft();
    FindComponent<WeaponInfoScreenManager>()->UpdateGUIData();
    // The tap on the plus opens the panel and the tap on Confirm pays, so the whole path runs as a
    // player would take it.
    Play("wait 0.1\ntap Trait1/Plus\nuntil shown TraitUp/Window/Footer/Confirm\ntap TraitUp/Window/Footer/Confirm\nwait 0.5");
    const EWeaponTrait trait = weapon->Sheet()->UpgradableStats()[0];
    EXPECT_EQ(weapon->GetStatLevel(trait), 1);
    // The direct Craft took nothing, so the drop from 16 to 14 is the price of the trait level
    // alone.
    EXPECT_EQ(Held(Scrap), 14);
    EXPECT_EQ(Save().GetMainQuestStats().MaxWeaponTraitPoints()[0].Value(), 1);
    // The panel has closed; pressing its button again does nothing.
    TraitUp()->OnButtonPressed();
    EXPECT_EQ(weapon->GetStatLevel(trait), 1);
    EXPECT_EQ(Held(Scrap), 14);
}

TEST_F(Workshop, CraftingARareWeaponCountsItAsRareAndAsAWeapon) {
    StartAtHub();
    const auto rare = GlobalStatsManager::GetWeapon("Emberfan");
    // Adds the full number of blueprints the sheet asks for; the lines below add the price in
    // ingredients and coins.
    rare->AddRecipes(rare->Sheet()->RecipesCountToUnlock());
    const auto recipe = rare->Sheet()->CraftRecipe();
    for (const auto& line : recipe->IngredientsCost()) GlobalStatsManager::ReceiveIngredient(line.Ingredient()->Id(), line.Amount());
    GlobalStatsManager::ReceiveCurrency(ECurrencyType::SoftCurrency, recipe->SoftCurrencyCost());
    auto& owned = Save().GetMainQuestStats().WeaponsOwned();
    const int ownedBefore = owned[0].Value();
    const auto panel = FindObject("Menu/Craft", Search::IncludeInactive)->GetComponent<CraftScreenManager>();
    panel->SetWeapon(rare);
    panel->EnableScreen(recipe, EWeaponOperation::craft, rare->Sheet()->Rarity());
    Play("wait 0.3\ntap Craft/Window/Footer/Confirm\nwait 0.3");
    EXPECT_TRUE(rare->Crafted());
    // A rare weapon is counted twice, once in the slot of its rarity and once in slot 0.
    EXPECT_EQ(owned[static_cast<size_t>(ERarity::rare)].Value(), 1);
    EXPECT_EQ(owned[0].Value(), ownedBefore + 1);
    // The coins received equal the price, so the balance returns to the save's 600.
    EXPECT_EQ(Coins(), 600);
}

TEST_F(Workshop, CharacterOperationsActOnTheGivenCharacterAndGrantNoAllegiance) {
    StartAtHub();
    const auto panel = FindObject("Menu/Craft", Search::IncludeInactive)->GetComponent<CraftScreenManager>();
    const auto sheet = GlobalStatsManager::AllCharacters().at(static_cast<size_t>(ECharacter::Mirek));
    auto recipe = Resources::Create<WeaponRecipe>("MirekRecipe");
    // Each operation costs 2 and 4 are held, enough for one unlock and one level-up. Had the
    // repeated unlock been charged, the level-up could not have been paid.
    recipe->AddIngredient(sheet->UpgradeIngredient(), 2);
    GlobalStatsManager::ReceiveIngredient(sheet->UpgradeIngredient()->Id(), 4);
    const int allegiance = Save().GetCurrencyValue(ECurrencyType::Allegiance);
    std::vector<std::pair<ECharacter, EWeaponOperation>> told;
    panel->OnCharacterChanged().Register([&](ECharacter who, EWeaponOperation what) { told.emplace_back(who, what); });

    panel->SetCharacter(ECharacter::Mirek);
    // The unlock is asked for twice on purpose: the second finds the character unlocked already
    // and must neither charge nor tell the listener.
    for (const EWeaponOperation operation : {EWeaponOperation::characterUnlock, EWeaponOperation::characterUnlock,
                                             EWeaponOperation::characterLevelUp}) {
        panel->EnableScreen(recipe, operation, ERarity::common);
        panel->OnButtonPressed();
    }
    const auto mirek = Save().GetCharacterSaveList().GetCharacter(ECharacter::Mirek);
    EXPECT_TRUE(mirek->Unlocked);
    EXPECT_EQ(mirek->Level, 1);
    EXPECT_EQ(GlobalStatsManager::GetIngredientAmount(sheet->UpgradeIngredient()), 0);  // The second unlock is free of charge: refused.
    EXPECT_EQ(Save().GetMainQuestStats().FriendshipLevel()[static_cast<size_t>(ECharacter::Mirek)].Value(), 1);
    EXPECT_EQ(Save().GetCurrencyValue(ECurrencyType::Allegiance), allegiance);
    // One call for the unlock and one for the level-up; the refused operation is not announced.
    EXPECT_EQ(told.size(), 2u);
    // Working on a character does not select it: the selection stays at 0.
    EXPECT_EQ(Save().GetCharacterSaveList().SelectedCharacter, 0);
}

TEST_F(Workshop, TheCodexTabsSortAndBadgeTheirWeapons) {
    StartAtHub();
    Play("tap Dock/Codex\nwait 0.3");
    const auto codex = FindComponent<GundexScreenManager>();
    // Only active cells are found, so the list is what the open tab shows, in the order the search
    // returns it.
    const auto shownCells = [] {
        std::vector<std::shared_ptr<RuntimeWeapon>> weapons;
        for (const auto& cell : FindComponents<LoadoutSelectionElement>()) weapons.push_back(cell->Weapon());
        return weapons;
    };
    const auto primary = shownCells();
    ASSERT_GE(primary.size(), 3u);
    EXPECT_EQ(primary[0]->Sheet()->Name(), "Riveter");     // Crafted first,
    EXPECT_EQ(primary[1]->Sheet()->Name(), "Mudslinger");  // then those with blueprints.
    for (const auto& weapon : primary) EXPECT_EQ(weapon->Sheet()->WeaponType(), EWeaponType::primary);

    Play("tap Tabs/Sidearm/Off\nwait 0.2");
    // The Sidearm tab has to list fewer weapons than Primary for this to hold, which depends on
    // the weapon data.
    EXPECT_LT(shownCells().size(), primary.size());
    EXPECT_FALSE(IsShown("Tabs/Sidearm/Notification"));  // Looked at.
    Play("tap Tabs/Quorins/Off\nwait 0.2");
    EXPECT_TRUE(shownCells().empty());
    EXPECT_FALSE(FindComponents<QuorinLoadoutSelectionElement>().empty());
    // The Quorins tab shows no weapons, so the weapon selected on the tab before must be dropped.
    EXPECT_FALSE(codex->SelectedWeapon());
    Play("tap Tabs/Primary/Off\nwait 0.2");
    // Compares pointers, so returning to the tab must give the very same weapons in the same
    // order.
    EXPECT_EQ(shownCells(), primary);
    EXPECT_FALSE(IsShown("Tabs/Sidearm/Notification"));
    Play("tap Gundex/Header/Back\nwait 0.3\ntap Dock/Codex\nwait 0.3");
    EXPECT_TRUE(IsShown("Tabs/Sidearm/Notification"));  // Opening from the hub lets it light again.
}

TEST_F(Workshop, OnlyABlueprintThatCanBeCraftedNowLightsUpInTheCodex) {
    StartAtHub();
    Play("tap Dock/Codex\nwait 0.3");
    // Checks the premise first: without blueprints and ingredients for Mudslinger the missing
    // marks below would prove nothing.
    ASSERT_TRUE(Mudslinger()->CanCraft());
    EXPECT_TRUE(IsShown("Content/1/Ready"));   // Mudslinger, its blueprints and ingredients held.
    EXPECT_FALSE(IsShown("Content/0/Ready"));  // Crafted already.
    EXPECT_FALSE(IsShown("Content/2/Ready"));  // No blueprints yet.
    const auto counter = FindObject("Content/1/Counter/Label")->GetComponent<Label>();
    // Kept while the cell is ready, to compare with the colour after the craft.
    const Color readyColor = counter->GetColor();
    // The count is of blueprints, and says so: "10/10" alone read as done while the parts were still wanting.
    EXPECT_EQ(FindObject("Content/1/Counter/Icon")->GetComponent<Image>()->GetSprite(),
              Resources::Load<Sprite>("loot/ui/blueprint"));

    Mudslinger()->Craft();
    const auto codex = FindComponent<GundexScreenManager>();
    // Refreshes the open grid in place, so cells that were marked ready are used for the new
    // state.
    codex->UpdateGridElements();
    // A cell's object is named after its place under Content, so its name leads to its own Ready
    // mark.
    for (const auto& cell : FindComponents<LoadoutSelectionElement>())
        EXPECT_FALSE(IsShown(Format("Content/{0}/Ready", cell->Owner().Name()))) << cell->Weapon()->Sheet()->Name();
    // The cell that was ready takes back the counter's usual colour.
    EXPECT_NE(FindObject("Content/1/Counter/Label", Search::IncludeInactive)->GetComponent<Label>()->GetColor(), readyColor);
}

TEST_F(Workshop, APlusWithNoPointsLeftPulsesTheCounterAndOpensNothing) {
    OpenMudslinger();
    const auto weapon = Mudslinger();
    weapon->Craft();
    // Puts point after point into the first trait until none is left. The fourth stays low, so its
    // plus is still there to be tapped.
    const EWeaponTrait trait = weapon->Sheet()->UpgradableStats()[0];
    while (!weapon->HasMaxTraits()) weapon->UpgradeStat(trait);
    FindComponent<WeaponInfoScreenManager>()->UpdateGUIData();
    Play("wait 0.1\ntap Trait4/Plus\nwait 0.1");
    // Caught in mid-pulse, 0.1 seconds after the tap; half a second later the scale must be
    // exactly 1 again.
    EXPECT_GT(FindObject("Traits/Points")->LocalScale().x, 1.05f);
    EXPECT_FALSE(IsShown("TraitUp/Window"));
    Run(0.5f);
    EXPECT_FLOAT_EQ(FindObject("Traits/Points")->LocalScale().x, 1);
}

TEST_F(Workshop, TheTraitPointsFollowAChangeOfLanguage) {
    OpenMudslinger();
    Mudslinger()->Craft();
    FindComponent<WeaponInfoScreenManager>()->UpdateGUIData();
    const auto points = FindObject("Traits/Points")->GetComponent<Label>();
    const std::string count = Format(" <size=30>0/{0}</size>", Mudslinger()->TotalTraitUpgrade());
    EXPECT_EQ(points->Text(), "Trait points" + count);
    RosettaStone::LoadCulture("pt-br");
    // No UpdateGUIData comes between: the label has to follow the new language by itself and keep
    // its count.
    EXPECT_EQ(points->Text(), "Pontos de atributo" + count);
}

TEST_F(Workshop, AWeaponWithoutBlueprintsIsUnknownAndCannotBeCrafted) {
    StartAtHub();
    Play("tap Dock/Codex\nwait 0.3\ntap Content/2\nuntil shown Info/Left/Upgrade\nwait 0.1");
    const auto shown = FindComponent<WeaponInfoScreenManager>()->SelectedWeapon();
    EXPECT_EQ(shown->RecipeCount(), 0);
    EXPECT_EQ(FindObject("Info/Header/Title")->GetComponent<Label>()->Text(), "???");
    EXPECT_FALSE(FindObject("Info/Left/Upgrade")->GetComponent<Button>()->Interactable());
    EXPECT_FALSE(IsShown("Info/Right/TraitRows/Trait1"));
    EXPECT_EQ(FindObject("Stats/BaseDamageDisplay/Value")->GetComponent<Label>()->Text(), "???");
}

}  // namespace

TEST(UpgradeSheetTest, ReadsACodeAndAValueAndRefusesAnythingElse) {
    const UpgradeSheet crit("crit_0.05");
    EXPECT_EQ(crit.UpgradeCode(), EUpgradeCodes::crit);
    EXPECT_FLOAT_EQ(crit.UpgradeValue(), 0.05f);
    // In turn: no value, an unknown code, an empty value and an empty code.
    for (const auto* bad : {"crit", "speed_2", "ammo_", "_3"}) EXPECT_THROW(UpgradeSheet{bad}, std::invalid_argument) << bad;
}
