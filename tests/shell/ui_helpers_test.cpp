/*
 * Builds small shell controls from JSON or from the game's own templates, drives them through
 * button presses, direct calls and stepped frames, then reads back which objects are active, label
 * texts, positions and material values. Objects are found by child path, so the names in the JSON
 * are part of each check. The fixture signs a player in to a new game before each of its tests,
 * while the text helper at the end runs without a game. An error that is logged but not announced
 * with ExpectError fails a fixture test.
 */
#include "engine/assets/resources.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/badges/notificatio_controller.h"
#include "meta/market/product.h"
#include "shell/ui/common_purchase_element_controller.h"
#include "shell/ui/alpha_screen_manager.h"
#include "shell/ui/scrolling_bg.h"
#include "shell/ui/tab_window.h"
#include "shell/ui/text_utils.h"
#include "support/game_test.h"

namespace {
class UiHelpers : public GameTest {
protected:
    // The looks text leaves its children array open, so that extraLook can add to tab B before the
    // array is closed. It must therefore be empty or start with a comma.
    Ref<SceneObject> BuildTabs(const std::string& extraLook) {
        const std::string looks = R"("components": {"Button": {}}, "children": [{"name": "On"}, {"name": "Off"})";
        return Build(
            R"({"components": {"TabWindow": {"_tabsContainer": "Tabs", "_pagesContainer": "Pages"}}, "children": [
            {"name": "Pages", "children": [{"name": "A"}, {"name": "B"}]},
            {"name": "Tabs", "children": [{"name": "A", )" +
            looks + R"(]}, {"name": "B", )" + looks + extraLook + "]}]}]}");
    }
};

TEST_F(UiHelpers, ATabWindowShowsOnePageAndReopensOnTheFirst) {
    const auto window = BuildTabs("");
    const auto shows = [&](const char* path) { return window->Find(path)->IsActive(); };
    window->Find("Tabs/B")->GetComponent<Button>()->Press();
    EXPECT_TRUE(shows("Pages/B") && shows("Tabs/B/On") && shows("Tabs/A/Off"));
    EXPECT_FALSE(shows("Pages/A") || shows("Tabs/B/Off") || shows("Tabs/A/On"));
    window->SetActive(false);
    window->SetActive(true);
    EXPECT_TRUE(shows("Pages/A") && !shows("Pages/B"));
}

TEST_F(UiHelpers, AMalformedTabIsReportedAndNoPageShows) {
    ExpectError("Tab B needs 2 child transforms");
    ExpectError("Tabs count and pages count not matching");
    // Tab B now has On, Off and Third, three children where two are wanted. Both messages must be
    // logged, and not even the first page may open.
    EXPECT_FALSE(BuildTabs(R"(, {"name": "Third"})")->Find("Pages/A")->IsActive());
}

TEST_F(UiHelpers, AProductTileShowsItsOfferAndTakesNoTapsOnceBought) {
    // Has to be written before the Load below asks for it. The quantity 5 is shown as "x5" and the
    // price 75 as "75".
    WriteAsset("data/Offer.json", R"({"type": "Product", "Price": 75,
        "Reward": {"Weapons": [{"_weapon": "Weapons/Gravelgun", "_quantity": 5}]}})");
    const auto object = Build(R"({"template": "ui/product_tile"})");
    const auto tile = object->GetComponent<CommonPurchaseElementController>();
    const auto product = Resources::Load<Product>("Offer");
    int tries = 0;
    tile->OnTryBuy.AddListener([&](Ref<Product> wanted) { tries += wanted == product; });

    tile->Render(product);
    EXPECT_EQ(object->Find("Count")->GetComponent<Label>()->Text(), "x5");
    EXPECT_EQ(object->Find("Price/Buy/Label")->GetComponent<Label>()->Text(), "75");
    EXPECT_TRUE(object->Find("Blueprint")->IsActive() && object->Find("Element")->IsActive());
    // Unbought comes first: the tile itself and its Buy button each report one try, making 2. Once
    // bought, the same two presses must leave the count at 2.
    for (const bool isBought : {false, true}) {
        tile->SetIsBought(isBought);
        for (const char* button : {".", "Price/Buy"}) object->Find(button)->GetComponent<Button>()->Press();
        EXPECT_EQ(tries, 2);
        EXPECT_EQ(object->Find("SoldOut")->IsActive(), isBought);
    }
}

TEST_F(UiHelpers, ABadgePopsShinesAloneAndCanBeConsumed) {
    const auto host =
        Build(R"({"template": "menu/hub_button", "overrides": {"Icon:Image.material": "Materials/Plain"}})");
    const auto marker = host->Find("Notification");
    const auto badge = marker->GetComponent<NotificatioController>();
    const auto shine = [&] { return host->Find("Icon")->GetComponent<Image>()->GetMaterial()->GetFloat("_Shine"); };

    badge->TurnOn(false, true);
    EXPECT_EQ(marker->LocalScale().x, 0);
    EXPECT_EQ(shine(), 1);
    // The shine went to 1 on the icon, yet the loaded material still reads 0, so other users of
    // that material do not shine along.
    EXPECT_EQ(Resources::Load<Material>("Materials/Plain")->GetFloat("_Shine"), 0);

    badge->TurnOff(true);
    // Turned on again while the switch-off is still under way: a second later the badge must not
    // have been hidden by the earlier call.
    badge->TurnOn(false, false);
    Run(1);
    EXPECT_TRUE(marker->IsActive());
    badge->TurnOff(true);
    EXPECT_TRUE(marker->IsActive());
    Run(0.6f);
    EXPECT_FALSE(marker->IsActive());

    badge->Consume();
    // True goes first, so that the second round also proves that the shine is taken away again.
    for (const bool alwaysShine : {true, false}) {
        badge->TurnOn(alwaysShine, false);
        EXPECT_FALSE(marker->IsActive() || badge->IsTurnedOn());
        EXPECT_EQ(shine(), alwaysShine);
    }

    // Named after the button that carries it.
    badge->Rename();
    EXPECT_EQ(marker->Name(), "[Notification] " + host->Name());
}

TEST_F(UiHelpers, ScrollingBackgroundsLeapfrogWithoutAGap) {
    const auto sky = Build(R"({"children": [{"name": "A"}, {"name": "B"}],
        "components": {"ScrollingBg": {"Speed": -10, "MinX": -10, "Spacing": 10, "Bg1": "A", "Bg2": "B"}}})");
    // At speed -10 this is 15 units. A goes from 0 to -10, jumps to 10, one Spacing beyond B at 0,
    // and ends at 5. B goes from 10 to -5.
    Run(1.5f);
    EXPECT_NEAR(sky->Find("B")->Position().x, -5, 0.01f);
    EXPECT_NEAR(sky->Find("A")->Position().x, 5, 0.01f);
}

TEST_F(UiHelpers, ANoticeStaysAwayOnceDismissed) {
    const char* json = R"({"components": {"Button": {}, "AlphaScreenManager": {"_touchToContinueButton": "."}}})";
    const auto first = Build(json);
    Step();
    EXPECT_TRUE(first->IsActive());
    first->GetComponent<Button>()->Press();
    // Built from the same JSON as the first, so the dismissal has to outlive the object on which
    // it was made.
    const auto second = Build(json);
    Step();
    EXPECT_FALSE(first->IsActive() || second->IsActive());
}

// The capital inside "rankUp" and the double space survive, and the accented letter, more than one
// byte in UTF-8, is raised too.
TEST(TextUtils, CapitalisesEachWord) { EXPECT_EQ(TextUtils::GetFirstLetterUpperCase("rankUp  élan"), "RankUp  Élan"); }
}  // namespace
