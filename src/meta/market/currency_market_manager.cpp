/*
 * Fills a row of tiles with randomly drawn products and books what is bought from them. The save
 * decides what is shown: SelectRandomItemsToShow reads the drawn ids from it, draws new ones only
 * if they are absent or no longer fit, and then sets up each tile. A press on a tile goes through
 * OnTryBuy and a confirming popup to Buy, which charges, records, rewards and saves. The saved ids
 * and the bought marks share the key from StockId, so the two belong together.
 */
#include "meta/market/currency_market_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/reflection/describe.h"
#include "engine/text/format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/key_focus.h"
#include "meta/market/product.h"
#include "meta/market/refresh_widget.h"
#include "meta/quests/main_quest_stats.h"
#include "progress/economy/store_configuration.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/refreshables/refresh_save.h"
#include "progress/refreshables/refreshables_service.h"
#include "progress/save/player_save.h"
#include "progress/services/popup_manager.h"
#include "progress/services/strings.h"
#include "progress/weapons/weapon_sheet.h"
#include "shell/ui/common_purchase_element_controller.h"
#include "utils/localization/rosetta_stone.h"

namespace {

constexpr int MaxMisses = 5000;
constexpr const char* BuySound = "event:/Interface/Buy";

RefreshSave& Stock() { return GlobalStatsManager::GetPlayerSave().Refreshables(); }

// Every currency other than the soft one gets the text for the hard one.
void ShowNotEnough(const char* title, ECurrencyType currency) {
    PopupManager::Instance()->Show(title, currency == ECurrencyType::SoftCurrency ? Strings::NOT_ENOUGH_SOFT
                                                                                 : Strings::NOT_ENOUGH_HARD);
}

}  // namespace

REGISTER_TYPE(CurrencyMarketManager) {
    FIELD(_storeId);
    FIELD(ItemPrefab);
    FIELD(LayoutContainer);
    FIELD(RefreshWidget);
    FIELD(_emptyNotice);
    METHOD(ForceRefresh);
}

// The tiles must exist before the first selection. FitsTheStore compares the number of saved ids
// with the number of tiles, so with no tiles yet a good stock would be thrown away along with its
// purchases.
void CurrencyMarketManager::OnCreate() {
    const int slots = StoreConfiguration::Instance()->GetRandomizeCount();
    for (int slot = 0; slot < slots; ++slot) {
        const auto object = Instantiate(ItemPrefab, LayoutContainer);
        object->SetName(Format("Ware{0}", slot + 1));
        const auto tile = object->GetComponent<CommonPurchaseElementController>();
        tile->OnTryBuy.AddListener(Bind(this, &CurrencyMarketManager::OnTryBuy));
        _elements.push_back(tile);
    }
    SelectRandomItemsToShow(false);
}

// A stock that was renewed while the market was closed shows now, and is the one that purchases are booked against.
void CurrencyMarketManager::OnEnable() {
    // OnDisable voids the validator, so the registration is made again on each enable.
    RefreshablesService::Instance()->RegisterToRefresh(_validator, Bind(this, &CurrencyMarketManager::OnRefresh));
    SelectRandomItemsToShow(false);
}

const std::string& CurrencyMarketManager::StockId() const { return RefreshWidget->RefreshableId; }

void CurrencyMarketManager::BuildPool() {
    _productsToRandomize.clear();
    for (const auto& product : StoreConfiguration::Instance()->CommonProducts) {
        if (!product) continue;
        // Leaves out a blueprint that the player does not need. The product's reward must hold at
        // least one weapon, since the first is read without a check; the same goes for a
        // friendship item and its first ingredient below.
        if (product->IsBlueprint() && !GlobalStatsManager::NeedWeaponBlueprint(product->Reward.Weapons.at(0).Weapon()))
            continue;
        if (product->IsFriendshipItem()) {
            const int character =
                GlobalStatsManager::GetCharacterByFriendshipItem(product->Reward.Ingredients.at(0).Ingredient());
            if (GlobalStatsManager::IsCharacterMaxLevel(character)) continue;
        }
        if (GlobalStatsManager::IsAreaUnlocked(static_cast<int>(product->Area))) _productsToRandomize.push_back(product);
    }
}

// There must be one id per tile, and each id must be empty or known to the store. An empty id is a
// slot for which no product was found, which is a valid result. The counts in ProductsToDraw
// therefore have to add up to the number of tiles: 4 and 2 fit six tiles, while 4 and 1 would have
// the stock redrawn at each call.
bool CurrencyMarketManager::FitsTheStore(const std::vector<std::string>& ids) const {
    const auto store = StoreConfiguration::Instance();
    if (std::ssize(ids) != std::ssize(_elements)) return false;
    return std::ranges::all_of(ids, [&](const std::string& id) { return id.empty() || store->GetProduct(id); });
}

void CurrencyMarketManager::SelectRandomItemsToShow(bool) {
    _elementsLookup.clear();
    BuildPool();

    const auto store = StoreConfiguration::Instance();
    std::vector<std::string> ids = Stock().GetDrawnIds(StockId());
    if (!ids.empty() && !FitsTheStore(ids)) {
        // The store has changed since this stock was drawn.
        Stock().ClearDrawnIds(StockId());
        // Purchases go with the stock they were made from. If they stayed, a product drawn again
        // would show as bought already.
        Stock().ClearBoughtIds(StockId());
        ids.clear();
    }
    // Tests the list, not its entries. Three slots that all came up empty are saved as three empty
    // ids, and count as a drawn stock next time.
    if (ids.empty()) {
        for (const ProductToDraw& kind : store->ProductsToDraw) PopulateListsWith(ids, kind.Count, kind.Rarity, kind.Currency);
        Stock().SetDrawnIds(StockId(), ids);
    }

    for (size_t slot = 0; slot < _elements.size(); ++slot) {
        const auto& tile = _elements[slot];
        // An empty id, or a list shorter than the row of tiles, gives no product, and the tile is
        // hidden. It also stays out of the lookup, whose emptiness decides on the notice below.
        const auto product = slot < ids.size() && !ids[slot].empty() ? store->GetProduct(ids[slot]) : nullptr;
        tile->Owner().SetActive(static_cast<bool>(product));
        if (!product) continue;
        tile->Render(product);
        _elementsLookup[product->Id] = tile;
        tile->SetIsBought(Stock().HasAlreadyBought(StockId(), product->Id));
    }
    for (const auto& tile : _elements) tile->RebuildLayout();
    if (_emptyNotice) _emptyNotice->SetActive(_elementsLookup.empty());
    // Keys and gamepads begin on the first ware that can still be bought, not on the way out.
    const auto forSale = std::ranges::find_if(_elements, [](const auto& tile) {
        return tile->Owner().IsActive() && !tile->IsBought();
    });
    if (const auto focus = KeyFocus::Around(Owner()))
        focus->Prefer(forSale == _elements.end() ? nullptr : (*forSale)->Owner().GetComponent<Button>());
}

void CurrencyMarketManager::PopulateListsWith(std::vector<std::string>& drawnIds, int count, ERarity rarity,
                                              ECurrencyType currency) {
    for (int slot = 0; slot < count; ++slot) {
        Ref<Product> taken;
        // Picks at random from the whole pool and tries again when rarity or currency differ. The
        // limit ends the search for a kind that the pool lacks: after 5001 misses the slot stays
        // empty. An empty pool ends it at once.
        for (int misses = 0; !_productsToRandomize.empty() && misses <= MaxMisses;) {
            const auto& picked = _productsToRandomize.at(Random::Range(0, static_cast<int>(_productsToRandomize.size())));
            if (picked->Rarity == rarity && picked->Currency == currency) {
                taken = picked;
                break;
            }
            ++misses;
        }
        drawnIds.push_back(taken ? taken->Id : "");
        // Taking the product out of the pool keeps later slots and later kinds from drawing it
        // again. `taken` is a reference of its own, not an alias of an element, so it stays valid
        // while the vector closes the gap.
        if (taken) std::erase(_productsToRandomize, taken);
    }
}

// Only asks; nothing is charged until the popup is confirmed. The purse is checked first, so that
// a player who cannot pay sees the refusal instead of the question.
void CurrencyMarketManager::OnTryBuy(Ref<Product> product) {
    if (!product) return;
    if (!GlobalStatsManager::HasEnoughCurrency(product->Currency, product->Price))
        return ShowNotEnough(Strings::CANT_BUY_TITLE, product->Currency);

    PopupContent ask{
        .titleKey = Strings::CONFIRM_PURCHASE,
        // What, how many and for how much, so that the player knows the deal before saying yes.
        .description = Format(RosettaStone::GetText(Strings::DO_YOU_WANT_TO_BUY_PRODUCT),
                              RosettaStone::GetText(product->GetItemNameKey()), product->GetItemQuantity(), product->Price,
                              RosettaStone::GetText(EnumName(product->Currency))),
        .okKey = Strings::YES_CONFIRM,
        .cancelKey = Strings::NO_CONFIRM,
        .isSingleButton = false,
        .audioPath = BuySound,
        .onOk = Bind(this, [this, product] { Buy(product); }),
    };
    PopupManager::Instance()->ShowComplex(ask);
}

void CurrencyMarketManager::Buy(Ref<Product> product) {
    // The popup may have waited while the stock or the purse changed.
    if (!GlobalStatsManager::HasEnoughCurrency(product->Currency, product->Price))
        return ShowNotEnough(Strings::CANT_BUY_TITLE, product->Currency);

    // Saving comes after the charge, the bought mark and the reward, so that one save holds all
    // three. An earlier save could keep the charge without the reward.
    GlobalStatsManager::ConsumeCurrency(product->Currency, product->Price);
    Stock().AddBoughtId(StockId(), product->Id);
    GlobalStatsManager::ReceiveReward(product->Reward);
    GlobalStatsManager::SaveGame();
    // A stock renewed while the popup was open may no longer hold it.
    if (const auto tile = _elementsLookup.find(product->Id); tile != _elementsLookup.end()) tile->second->SetIsBought(true);

    MainQuestStats& quests = GlobalStatsManager::GetPlayerSave().GetMainQuestStats();
    if (product->Currency == ECurrencyType::SoftCurrency) {
        quests.ItemsBoughtWithBounty().PlusOne();
    } else if (product->Currency == ECurrencyType::HardCurrency) {
        quests.ItemsBoughtWithRunes().PlusOne();
    }
}

// Other refreshables are ignored by their id. A new stock appears only if the drawn ids have been
// cleared by now; otherwise the saved one is shown again.
void CurrencyMarketManager::OnRefresh(const Refreshable& refreshable) {
    if (refreshable.Id == _storeId) SelectRandomItemsToShow(false);
}

void CurrencyMarketManager::Refresh() {
    for (const auto& tile : _elements) {
        // Asks for the tile's own switch, so tiles that hold a product are refreshed even while a
        // parent is hidden.
        if (tile->Owner().IsActiveSelf()) tile->Refresh();
    }
}

// Renders the tiles again from the save. It does not discard the stock, so the wares change only
// if the saved ids are gone or no longer fit.
void CurrencyMarketManager::ForceRefresh() {
    Refresh();
    SelectRandomItemsToShow(false);
}
