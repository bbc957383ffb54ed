// The rules of the patrol board, the Quorin dungeons and the Quorin pages.
#include "check/progress/demands.h"
#include "check/rule.h"
#include "check/text_rules.h"
#include "engine/assets/resources.h"
#include "engine/core/wired_event.h"
#include "engine/reflection/type.h"
#include "engine/ui/controls/button.h"
#include "meta/patrols/patrol_button.h"
#include "meta/patrols/patrol_data.h"
#include "meta/patrols/patrol_list.h"
#include "meta/patrols/patrols_screen.h"
#include "meta/quorins/new_quorin_animation.h"
#include "meta/quorins/quorin_dungeon_button.h"
#include "meta/quorins/quorin_dungeons_screen.h"
#include "meta/quorins/quorin_info_screen_manager.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "progress/stages/stage_types.h"
#include "run/loot/static_loot_element.h"

namespace {

// The void is left out: its number equals the count of areas before it, which are the ones with
// patrols and dungeons.
constexpr int AREAS = static_cast<int>(EArea::voidArea);
// The day's draw takes two offers of rarity 0, three of rarity 1 and one of rarity 2.
constexpr int OFFERS_BY_RARITY[] = {2, 3, 1};

// An offer whose reward holds no blueprints or friendship can be drawn for as long as the game lasts.
bool IsAlwaysWanted(const PatrolConfig& offer) {
    // The offer must have a reward by the time it gets here. A reward with neither weapons nor
    // ingredients, such as one of currency alone, counts as wanted, since none_of is true for an
    // empty list.
    const StaticLootElement& reward = *offer.GetReward();
    return reward.Weapons().empty() && std::ranges::none_of(reward.Ingredients(), [](const DropIngredientData& row) {
               return row.Ingredient()->IsFriendshipItem();
           });
}

// Only the first area of each difficulty has to fill the board alone, as later areas add their
// offers to it.
const CheckRule board("patrol board", [](const Content& content) {
    for (const auto& list : PatrolList::List()->DifficultyList()) {
        // An empty list has no first area to look at. The patrols rule reports its wrong number of
        // areas.
        if (list->Areas().empty()) continue;
        const PatrolArea& first = list->Areas().front();
        // The second limit keeps the index within OFFERS_BY_RARITY, which has three entries.
        for (int rarity = 0; rarity < std::ssize(first.Rarities()) && rarity < 3; ++rarity) {
            const auto& configs = first.Rarities()[rarity].Configs();
            // Offers that can run out are not counted. With four offers of rarity 1, two of which
            // give blueprints, only 2 remain where 3 are needed, so the list is reported.
            const auto always = std::ranges::count_if(configs, [](const auto& offer) { return IsAlwaysWanted(*offer); });
            Demand(always >= OFFERS_BY_RARITY[rarity], *list, "_areas",
                   fmt::format("the first area needs {} offers of rarity {} without blueprints or friendship, so that "
                               "a player who has only it gets a full board",
                               OFFERS_BY_RARITY[rarity], rarity));
        }
    }
    for (const auto& patrol : Resources::LoadAll<PatrolData>()) {
        Demand(!patrol->EnemySetOverrides().empty(), *patrol, "_enemySetOverrides", "needs an enemy set");
    }
    content.ForEach<PatrolsScreen>([](const std::string& file, const PatrolsScreen& screen) {
        // The six offers are the 2 + 3 + 1 of the day's draw, and the seventh card is for the
        // rounds.
        if (screen.Cards().size() < 7) Log::Error("{}: _allPatrolButtons: needs six offers and the rounds", file);
        for (const auto& card : screen.Cards()) {
            if (card->LootDisplays().empty()) Log::Error("{}: {}: _lootDisplays: needs one to copy", file, card->Owner().Name());
        }
    });
    DemandText("patrol cards", "PatrolNameFormat", 2);
    DemandText("patrol cards", "repeatable");
    for (int area = 0; area < AREAS; ++area) {
        std::string name = EnumName(static_cast<EArea>(area));
        // The enumeration's names begin with a small letter and the text codes with a capital, so
        // a value named forest would give AreaForestClanName. The cast is needed because toupper
        // is undefined for negative characters.
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        DemandText("patrol cards", "Area" + name + "ClanName");
    }
    for (const char* code : {"HardCurrency", "SoftCurrency", "Allegiance", "Blueprint"}) {
        DemandText("patrol cards", code);
        // Each currency has a second text for its description, such as HardCurrencyDescription.
        // Blueprint is the only code here that begins with B and has no such text, so its suffix
        // stays empty.
        DemandText("patrol cards", std::string(code) + (code[0] == 'B' ? "" : "Description"));
    }
});

// Only the method's name is compared, not the class or object it is called on. An event without
// wired calls, or a call without a method, simply does not match.
bool CallsMethod(const WiredEventBase& event, std::string_view method) {
    const auto& calls = event.WiredCalls();
    return calls && std::ranges::any_of(*calls, [&](const WiredCall& call) { return call.method && call.method->name == method; });
}

const CheckRule dungeonCards("Quorin dungeon cards", [](const Content& content) {
    content.ForEach<QuorinDungeonsScreen>([](const std::string& file, const QuorinDungeonsScreen& screen) {
        // The names must stand in the same order as the lists that the screen returns, because a
        // shared index joins them in the messages.
        const std::vector<const char*> fields = {"_normalDungeons", "_hardDungeons", "_velmarDungeons"};
        const auto lists = screen.Lists();
        for (size_t i = 0; i < lists.size(); ++i) {
            if (lists[i]->size() != screen.Cards().size())
                Log::Error("{}: {}: needs one dungeon for each card", file, fields[i]);
            // A dungeon's place in its list ties it to a card, and the card's place is the number
            // of its area. The dungeon at position 2 must therefore belong to the area whose value
            // is 2.
            for (int card = 0; card < std::ssize(*lists[i]); ++card) {
                const QuorinDungeonData& dungeon = *(*lists[i])[card];
                if (static_cast<int>(dungeon.StageArea()) != card)
                    Log::Error("{}: {}: {} is not in the area of card {}", file, fields[i], dungeon.Name(), card);
            }
        }
        for (const auto& card : screen.Cards()) {
            // More entries than areas are accepted, but with fewer the last areas would have no
            // colour or border.
            if (card->BgColors().size() < AREAS || card->Borders().size() < AREAS)
                Log::Error("{}: {}: _bgColors, _borders: need one for each area", file, card->Owner().Name());
            if (card->LootDisplays().size() < 3)
                Log::Error("{}: {}: _lootDisplays: needs three, one for each kind of currency", file, card->Owner().Name());
        }
        const auto popup = screen.HelpPopup();
        // The button may lie anywhere below the popup and may be inactive. A screen without a
        // popup fails the same test.
        const bool closes = popup && std::ranges::any_of(popup->GetComponentsInChildren<Button>(Search::IncludeInactive),
                                                         [](const auto& button) { return CallsMethod(button->OnClick(), "CloseHelp"); });
        if (!closes) Log::Error("{}: _helpPopup: needs a button that calls QuorinDungeonsScreen.CloseHelp", file);
    });
    for (const auto& dungeon : Resources::LoadAll<QuorinDungeonData>()) {
        // Dungeons that lack a table are reported by the rule for Quorin dungeons, so they are
        // only passed over here.
        if (!dungeon->Loot() || !dungeon->GetReward()) continue;
        // The first half is needed because two tables that both lack a Quorin would otherwise
        // count as equal.
        Demand(dungeon->Loot()->Quorin() && dungeon->Loot()->Quorin() == dungeon->GetReward()->Quorin(), *dungeon,
               "_loot, _reward", "the card shows the Quorin of _loot, and the chest drops that of _reward: the same one");
        Demand(dungeon->KeyCost() >= 0, *dungeon, "_keyCost", "cannot be below 0");
    }
    // The card codes count areas from 1 and the enumeration counts from 0. The first round asks
    // for Dungeon1-Normal, Dungeon1-Hard and Dungeon1-Velmar, then for the unlock text of the area
    // with the value 0.
    for (int area = 1; area <= AREAS; ++area) {
        for (const char* band : {"Normal", "Hard", "Velmar"}) DemandText("Quorin dungeon cards", fmt::format("Dungeon{}-{}", area, band));
        DemandText("Quorin dungeon cards", "dungeon_unlock_" + EnumName(static_cast<EArea>(area - 1)));
    }
    DemandText("Quorin dungeon cards", "dungeon_floors", 1);
});

const CheckRule quorinPages("Quorin pages", [](const Content& content) {
    content.ForEach<QuorinInfoScreenManager>([](const std::string& file, const QuorinInfoScreenManager& screen) {
        if (screen.RankStars().size() != 3) Log::Error("{}: _rankStars: needs one star for each rank", file);
    });
    const auto reveal = Resources::LoadTemplate("QuorinAnimation");
    // A missing template and a root without the component give the same message, as neither can
    // play the reveal.
    if (!reveal || !reveal->GetComponent<NewQuorinAnimation>())
        Log::Error("templates/QuorinAnimation: must be the reveal of a Quorin (NewQuorinAnimation)");
    for (const char* code : {"AllegianceReward", "WEAPONLOCKEDNAME", "Upgrade", "Max"}) DemandText("Quorin pages", code);
});

}  // namespace
