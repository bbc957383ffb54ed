/*
 * Holds the market and crew screens, the adverts and their texts to what the components need. The
 * rules for scenes and templates visit components by type, read fields directly or by name through
 * FieldOf, and report through Fault with the file and the path of the object. The other rules
 * check the ads configuration, the text keys and the character sheets, and use Demand and
 * DemandText for most of that. The rules keep no state between them, so their order does not
 * matter.
 */
#include "check/progress/demands.h"
#include "check/rule.h"
#include "check/text_rules.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "progress/characters/character_card.h"
#include "progress/save/character_save_list.h"
#include "engine/core/log.h"
#include "engine/reflection/type.h"
#include "meta/crafting/craft_screen_manager.h"
#include "meta/market/currency_market_manager.h"
#include "meta/market/double_rewards_widget.h"
#include "meta/market/market_screen_manager.h"
#include "meta/market/refresh_widget.h"
#include "platform/ads/ads_configuration.h"
#include "progress/characters/character_sheet.h"
#include "progress/economy/economy_types.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/refreshables/refreshables_configuration.h"
#include "shell/characters/character_screen.h"
#include "shell/ui/common_purchase_element_controller.h"
#include "utils/localization/rosetta_stone.h"

namespace {

// A described field that the component keeps to itself.
template <class T>
const T& FieldOf(const Component& component, std::string_view name) {
    // Finds the field by name in the type's description and reads it in place, so the result is a
    // reference into the component and lives no longer than it does. The name must be that of a
    // described field and T its exact type, because the cast converts and verifies nothing.
    // Renaming a field or changing its type means changing the calls here too, as the compiler
    // does not connect them.
    return *static_cast<const T*>(component.GetType().FindField(name)->In(AddressOf(component)));
}

// The field is only a label for the message and need not name a real field: the tab checks pass
// the name of a tab.
void Fault(const std::string& file, const Component& component, std::string_view field, std::string_view rule) {
    Log::Error("{}: {}: {}: {}", file, component.Owner().Path(), field, rule);
}

// An empty id is left for the template's users to fill.
void DemandRefreshable(const std::string& file, const Component& component, std::string_view field, const std::string& id) {
    if (!id.empty() && !RefreshablesConfiguration::Instance()->Exists(id)) Fault(file, component, field, "\"" + id + "\" is no refreshable");
}

const CheckRule marketTabs("market tabs", [](const Content& content) {
    content.ForEach<MarketScreenManager>([](const std::string& file, MarketScreenManager& screen) {
        const auto& tabs = FieldOf<Ref<SceneObject>>(screen, "_tabsContainer");
        const auto& pages = FieldOf<Ref<SceneObject>>(screen, "_pagesContainer");
        // Returns because both containers are read below. One message covers either being absent.
        if (!tabs || !pages) return Fault(file, screen, "_tabsContainer", "needs the tabs and the pages");
        for (const auto& tab : tabs->Children()) {
            if (tab->ChildCount() != 2) Fault(file, screen, tab->Name(), "a tab holds two looks, selected and not");
            // Inactive objects are searched as well, so a button inside a look that is switched
            // off is still found.
            if (!tab->GetComponentInChildren<Button>(Search::IncludeInactive)) Fault(file, screen, tab->Name(), "a tab needs a button");
        }
        // Compares the counts alone, not which page belongs to which tab: four tabs with three
        // pages are reported, four pages in another order are not.
        if (tabs->ChildCount() != pages->ChildCount()) Fault(file, screen, "_pagesContainer", "needs one page for each tab");
    });
});

const CheckRule productTiles("product tiles", [](const Content& content) {
    content.ForEach<CommonPurchaseElementController>([](const std::string& file, CommonPurchaseElementController& tile) {
        // Both references are tested before the parent check that reads them, so a missing button,
        // a missing container and a button outside it all give the same message.
        const auto& buy = FieldOf<Ref<Button>>(tile, "_buyButton");
        const auto& price = FieldOf<Ref<SceneObject>>(tile, "_priceContainer");
        // Hiding the price is what stops a sold-out ware from being sold again.
        if (!buy || !price || !buy->Owner().IsChildOf(*price)) Fault(file, tile, "_buyButton", "must lie inside _priceContainer");
    });
});

const CheckRule refreshWidgets("refresh widgets", [](const Content& content) {
    content.ForEach<CurrencyMarketManager>([](const std::string& file, CurrencyMarketManager& page) {
        const auto& widget = FieldOf<Ref<RefreshWidget>>(page, "RefreshWidget");
        const auto& storeId = FieldOf<std::string>(page, "_storeId");
        // Returns because the next check reads the widget's id.
        if (!widget) return Fault(file, page, "RefreshWidget", "is missing");
        // The page and its widget each hold the id, and the two must agree. The page's own id is
        // not looked up here; the check of RefreshWidget below looks up the widget's.
        if (widget->RefreshableId != storeId) Fault(file, page, "_storeId", "differs from its refresh widget's RefreshableId");
        if (!FieldOf<Ref<SceneObject>>(page, "ItemPrefab")) Fault(file, page, "ItemPrefab", "is missing");
    });
    content.ForEach<RefreshWidget>([](const std::string& file, RefreshWidget& widget) {
        DemandRefreshable(file, widget, "RefreshableId", widget.RefreshableId);
        // An empty AdId passes, so a widget may go without an advert.
        if (!widget.AdId.empty() && AdsConfiguration::Find(widget.AdId).IsNull())
            Fault(file, widget, "AdId", "\"" + widget.AdId + "\" is not in the ads configuration");
        // The button is optional. Only a widget that has one must also have all four of the other
        // references; if one of them is missing, that is enough for a report.
        if (widget.RefreshButton && !(widget.Price && widget.Icon && widget.PriceContainer && widget.FreeContainer))
            Fault(file, widget, "RefreshButton", "needs its price and free looks");
    });
    content.ForEach<DoubleRewardsWidget>([](const std::string& file, DoubleRewardsWidget& widget) {
        DemandRefreshable(file, widget, "RefreshableId", widget.RefreshableId);
        // The same condition as for the refresh button: nothing is demanded of a widget without a
        // button.
        if (widget.DoubleRewardsButton && !(widget.RemainingDoubleRewards && widget.DoubleAvailable &&
                                            widget.DoubleAvailableAmount && widget.Timer))
            Fault(file, widget, "DoubleRewardsButton", "needs its remaining look, caption, number and timer");
    });
});

const CheckRule ads("ads configuration", [](const Content&) {
    const AdsConfiguration& configuration = *AdsConfiguration::AdsConfig();
    // Kept outside the loop, so that each id is compared with those of the adverts before it.
    std::set<std::string> ids;
    for (const AdData& ad : configuration.Ads) {
        Demand(!ad.Id.empty(), configuration, "Ads", "an advert needs an id");
        DemandUnique(ids, ad.Id, configuration, "Ads");
    }
});

const CheckRule crewScreen("crew screen", [](const Content& content) {
    content.ForEach<CharacterScreen>([](const std::string& file, CharacterScreen& screen) {
        const auto& hearts = FieldOf<std::vector<Ref<SceneObject>>>(screen, "_upgradeHearts");
        // A wrong number does not end the check: the loop goes over the hearts that are there, so
        // their animators are reported on as well.
        if (hearts.size() != static_cast<size_t>(CharacterSaveList::MAX_LEVEL)) Fault(file, screen, "_upgradeHearts", "needs a heart for each level");
        for (const auto& heart : hearts) {
            // An empty entry gives a null animator, so it falls under the same message as a heart
            // without an animator or without the state.
            const auto animator = heart ? heart->GetComponent<Animator>() : nullptr;
            if (!animator || !animator->HasState("Enter")) Fault(file, screen, "_upgradeHearts", "each heart needs the state \"Enter\"");
        }
        if (!FieldOf<Ref<CraftScreenManager>>(screen, "_upgradeTooltip")) Fault(file, screen, "_upgradeTooltip", "needs the recipe panel");
        const auto& unlockCard = FieldOf<Ref<CharacterCard>>(screen, "_charCardUnlock");
        // The same chain as for the hearts: a missing card, animator or state ends in one message.
        const auto animator = unlockCard ? unlockCard->GetAnimator() : nullptr;
        if (!animator || !animator->HasState("UnlockCharacterCard"))
            Fault(file, screen, "_charCardUnlock", "needs the state \"UnlockCharacterCard\"");
    });
});

const CheckRule marketTexts("market and crew texts", [](const Content&) {
    for (const char* code : {"xDoubleAvailableFormat", "xDoubleRemainingFormat"}) {
        DemandText("text/en", code, 2);
        const std::string format = RosettaStone::GetText(code);
        // Looks for each placeholder by name, so "{0} of {0}" is reported because {1} is absent.
        // The doubled braces in the message are escapes and print as single ones.
        if (format.find("{0}") == std::string::npos || format.find("{1}") == std::string::npos)
            Log::Error("text/en: {}: needs both {{0}} and {{1}}", code);
    }
    for (const char* code : {"xDoubleAvailable", "xDoubleRemaining"}) DemandText("text/en", code, 0);
    for (const ECurrencyType currency : EnumValues<ECurrencyType>()) {
        // Both spellings are separate keys: a currency named "x" needs "xDescription" and
        // "x_Description".
        DemandText("text/en", EnumName(currency) + "Description");
        DemandText("text/en", EnumName(currency) + "_Description");
    }
    for (const auto& sheet : GlobalStatsManager::AllCharacters()) {
        const std::string where = "data/" + sheet->DebugName();
        const std::string& name = sheet->Name();
        // This key and the next are built from the enum name, while the three after them start
        // with the sheet's own Name(). Changing either name means renaming the matching texts.
        DemandText(where, "Character" + EnumName(sheet->Character()) + "Name");
        DemandText(where, EnumName(sheet->Character()) + "LevelUpMessage");
        for (const char* part : {"SkillName", "SkillDescription", "Perks"}) DemandText(where, name + part);
        // The number of costs must equal MAX_LEVEL exactly, the same constant that sets the number
        // of hearts on the crew screen.
        Demand(sheet->RankUpRequirement().size() == static_cast<size_t>(CharacterSaveList::MAX_LEVEL), *sheet,
               "_rankUpRequirement", "needs a cost for each level");
    }
});

}  // namespace
