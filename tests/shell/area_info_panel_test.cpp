/*
 * Builds an info panel from JSON and checks its two views, of which one shows at a time.
 * BuildPanel fills the stage view with rows copied from a hidden prototype; SetWeaponInfo and
 * SetQuorinInfo open the loadout view and choose its weapon or Quorin half. The tests call the
 * panel directly, then read the active objects and the shown texts. The equip button sends its
 * choice as a message, which a handler in the test picks up.
 */
#include "shell/areas/area_info_panel.h"
#include "engine/core/message_router.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/economy/ingredient_value.h"
#include "progress/hub/collections_cache.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/messages.h"
#include "support/game_test.h"
#include "utils/localization/rosetta_stone.h"

namespace {

// The panel as the pregame screen holds it, with one row to copy and one stat.
constexpr const char* PanelJson = R"({ "rect": {}, "components": { "AreaInfoPanel": {
    "_stageInfo": "Stage", "_ingredientPrototype": "Stage/Rows/Row", "_difficulty": "Stage/Difficulty",
    "_dungeonTitle": "Stage/DungeonTitle", "_defaultTitle": "Stage/Title",
    "_loadoutInfo": "Loadout", "_loadoutName": "Loadout/Name", "_equipButton": "Loadout/Equip",
    "_weaponInfo": "Loadout/Weapon", "_weaponStats": ["Loadout/Weapon/Damage"],
    "_weaponElementIcon": "Loadout/Weapon/Element", "_weaponElementText": "Loadout/Weapon/ElementName",
    "_weaponFireModeIcon": "Loadout/Weapon/FireMode", "_weaponFireModeText": "Loadout/Weapon/FireModeName",
    "_weaponAmmoIcon": "Loadout/Weapon/Ammo", "_weaponAmmoText": "Loadout/Weapon/AmmoName", "_weaponAmmoTextLocalizer": "Loadout/Weapon/AmmoName",
    "_quorinInfo": "Loadout/Quorin", "_quorinXpSlider": "Loadout/Quorin/Xp", "_quorinDescription": "Loadout/Quorin/Description",
    "_quorinStats": "Loadout/Quorin/Stats", "_fillImage": "Loadout/Quorin/Xp", "_fillUpgrade": "ui/bar_fill", "_fillMax": "ui/pill",
    "_quorinMaxText": "Loadout/Quorin/Max" } },
  "children": [
    { "name": "Stage", "rect": {}, "children": [
      { "name": "Difficulty", "components": { "Image": {} } }, { "name": "DungeonTitle" }, { "name": "Title" },
      { "name": "Rows", "rect": {}, "components": { "ColumnLayout": {} }, "children": [{ "name": "Row", "template": "loot/icon" }] }] },
    { "name": "Loadout", "rect": {}, "children": [
      { "name": "Name", "components": { "Label": {}, "TextMeshLocalizer": {} } },
      { "name": "Equip", "rect": { "size": [100, 60] }, "components": { "Image": {}, "Button": {} } },
      { "name": "Weapon", "rect": {}, "children": [
        { "name": "Damage", "components": { "WeaponStatDisplay": { "_stat": "BaseDamage", "_statValue": "Value" } },
          "children": [{ "name": "Value", "components": { "Label": {} } }] },
        { "name": "Element", "components": { "Image": {} } }, { "name": "ElementName", "components": { "Label": {}, "TextMeshLocalizer": {} } },
        { "name": "FireMode", "components": { "Image": {} } }, { "name": "FireModeName", "components": { "Label": {}, "TextMeshLocalizer": {} } },
        { "name": "Ammo", "components": { "Image": {} } }, { "name": "AmmoName", "components": { "Label": {}, "TextMeshLocalizer": {} } }] },
      { "name": "Quorin", "rect": {}, "children": [
        { "name": "Xp", "components": { "Image": {}, "Slider": {} } },
        { "name": "Description", "components": { "Label": {}, "TextMeshLocalizer": {} } },
        { "name": "Stats", "components": { "Label": {} } }, { "name": "Max", "components": { "Label": {} } }] }] }] })";

class InfoPanel : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Registered before the panel is built, so that the router is there when the panel and the
        // equip test use it.
        ServiceRegistry::RegisterSingleton<MessageRouter>();
        Build(PanelJson);
        Step();
        panel = FindComponent<AreaInfoPanel>();
    }
    // The search passes over inactive objects, so finding one means it is shown. The end of a path
    // is enough: Weapon/Element finds Loadout/Weapon/Element.
    static bool IsActive(std::string_view path) { return static_cast<bool>(FindObject(path)); }
    static std::string TextAt(std::string_view path) {
        // Inactive objects are included, so a hidden label can be read too.
        return FindObject(path, Search::IncludeInactive)->GetComponent<Label>()->ShownText();
    }
    // What each shown row is: a Quorin or an ingredient shows its icon, a blueprint the weapon.
    static std::vector<std::string> ShownRows() {
        std::vector<std::string> rows;
        for (const auto& row : FindObject("Stage/Rows")->Children()) {
            // Skips the prototype and the spare rows kept for reuse, which are children of the
            // same layout.
            if (!row->IsActiveSelf()) continue;
            rows.push_back(row->Find("Tile/Weapon")->IsActiveSelf() ? "blueprint" : "item");
        }
        return rows;
    }

    Ref<AreaInfoPanel> panel;
};

TEST_F(InfoPanel, TheStageViewListsTheQuorinTheBlueprintsAndTheIngredientsAndReusesItsRows) {
    const auto& ingredients = CollectionsCache::GetIngredientSheetCollection()->Ingredients();
    const auto weapon = Save().RuntimeWeapons().at(0)->Sheet();
    const auto quorin = CollectionsCache::GetQuorinDataCollection()->Quorins().at(0);
    std::vector<IngredientValue> three;
    for (int i = 0; i < 3; ++i) three.emplace_back(ingredients.at(i), 2);

    // The same weapon twice makes two rows: blueprints are not merged.
    panel->BuildPanel(three, {weapon, weapon}, quorin, false);
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"item", "blueprint", "blueprint", "item", "item", "item"}));
    EXPECT_FALSE(FindObject("Rows/Row", Search::IncludeInactive)->IsActiveSelf());
    EXPECT_TRUE(IsActive("Stage/Title") && !IsActive("Stage/DungeonTitle") && !IsActive("Loadout"));

    // Opens the loadout view first, so that the next call has a view to switch back from.
    panel->SetWeaponInfo(nullptr);
    panel->BuildPanel({}, {}, nullptr, true);
    // A call with nothing to list leaves the six rows as they were and brings back the stage view.
    EXPECT_EQ(ShownRows().size(), 6);
    EXPECT_TRUE(IsActive("Stage") && !IsActive("Loadout"));

    panel->BuildPanel({three.at(0)}, {}, nullptr, false);
    EXPECT_EQ(ShownRows(), std::vector<std::string>{"item"});
    // One prototype and the six rows of the first call: five of them are hidden now, none
    // destroyed or added.
    EXPECT_EQ(FindObject("Stage/Rows")->Children().size(), 7);
}

TEST_F(InfoPanel, TheLoadoutViewShowsPlaceholdersForNothingAndEquipsWhatWasPicked) {
    panel->SetWeaponInfo(nullptr);
    // With no weapon, the name and the element show the same placeholder text.
    EXPECT_EQ(TextAt("Loadout/Name"), TextAt("Weapon/ElementName"));
    EXPECT_EQ(TextAt("Damage/Value"), "???");
    EXPECT_FALSE(IsActive("Weapon/Element") || IsActive("Weapon/FireMode") || IsActive("Weapon/Ammo"));
    EXPECT_FALSE(FindObject("Loadout/Equip")->GetComponent<Button>()->Interactable());

    // The handler writes to this variable by reference, so it is declared first and has to outlive
    // the press.
    std::shared_ptr<RuntimeWeapon> equipped;
    AddHandler<MessageTypes::LoadoutWeaponEquiped>(
        [&](const MessageTypes::LoadoutWeaponEquiped& message) { equipped = message.selectedWeapon; });
    const auto weapon = Save().RuntimeWeapons().at(0);
    panel->SetWeaponInfo(weapon);
    EXPECT_NE(TextAt("Damage/Value"), "???");
    EXPECT_TRUE(IsActive("Weapon/Element") && IsActive("Weapon/Ammo"));
    // The shown element is the translation of the enum value's name.
    EXPECT_EQ(TextAt("Weapon/ElementName"), RosettaStone::GetText(EnumName(weapon->Sheet()->Element())));
    FindObject("Loadout/Equip")->GetComponent<Button>()->Press();
    // Compares pointers: the message carries the same weapon object the panel was given, not a
    // copy. No frame runs between the press and this check, so the message has to arrive during
    // Press.
    EXPECT_EQ(equipped, weapon);
}

TEST_F(InfoPanel, AFullyUpgradedQuorinFillsItsBarAndSaysMax) {
    auto quorin = std::make_shared<RuntimeQuorin>(CollectionsCache::GetQuorinDataCollection()->Quorins().at(0));
    quorin->Unlock();
    panel->SetQuorinInfo(quorin);
    EXPECT_FALSE(IsActive("Quorin/Max"));
    // Just unlocked, the Quorin has no progress and no MAX label.
    EXPECT_EQ(FindObject("Quorin/Xp")->GetComponent<Slider>()->Value(), 0);

    // Three rank-ups take the Quorin to its highest rank.
    for (int rank = 0; rank < 3; ++rank) quorin->RanKUp();
    panel->SetQuorinInfo(quorin);
    const auto xp = FindObject("Quorin/Xp")->GetComponent<Slider>();
    // The bar is full though the test added no experience: at the highest rank it is set to its
    // own maximum.
    EXPECT_EQ(xp->Value(), xp->MaxValue());
    // The fill changes from _fillUpgrade, ui/bar_fill, to _fillMax.
    EXPECT_EQ(FindObject("Quorin/Xp")->GetComponent<Image>()->GetSprite()->DebugName(), "ui/pill");
    EXPECT_EQ(TextAt("Quorin/Max"), "MAX");
    // The weapon and Quorin halves share the loadout view, and showing the Quorin leaves the
    // weapon hidden.
    EXPECT_TRUE(IsActive("Weapon") == false && IsActive("Quorin"));
}

}  // namespace
