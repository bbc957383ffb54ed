/*
 * Holds the traders' offers as tables in code and registers the views for them. The two helpers
 * turn a row of numbers into an offer, the Offers object keeps the three lists, and the accessors
 * of GlobalMarketManager hand them out by reference. Nothing here reads or writes a save, so a
 * changed list lasts no longer than the program runs.
 */
#include "meta/market/trade_offers.h"

#include "engine/core/statics.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace {

// The offered side comes first, then the required side, then the fee. Both sides have the same
// types, so swapped pairs would still compile and turn the trade round.
TradeOffer Trade(EIngredientType offered, int offeredAmount, EIngredientType required, int requiredAmount, int cost) {
    TradeOffer offer;
    offer.SetOfferedIngredient(offered);
    offer.SetOfferedIngredientAmount(offeredAmount);
    offer.SetRequiredIngredient(required);
    offer.SetRequiredIngredientAmount(requiredAmount);
    offer.SetCost(cost);
    return offer;
}

PurchaseOffer Purchase(EIngredientType ingredient, int amount, int cost) {
    PurchaseOffer offer;
    offer.SetIngredient(ingredient);
    offer.SetAmount(amount);
    offer.SetCost(cost);
    return offer;
}

// Filled at the first use.
struct Offers {
    // The first row offers 20 Air, requires 20 Fire and costs 400. The amounts need not match: the
    // second offers 15 Earth for 16 Water.
    std::vector<TradeOffer> local{
        Trade(EIngredientType::Air, 20, EIngredientType::Fire, 20, 400),
        Trade(EIngredientType::Earth, 15, EIngredientType::Water, 16, 400),
        Trade(EIngredientType::Rock, 14, EIngredientType::Ice, 10, 400),
        Trade(EIngredientType::Metal, 20, EIngredientType::Plant, 20, 400),
    };
    std::vector<TradeOffer> remote{
        Trade(EIngredientType::Fire, 5, EIngredientType::Water, 5, 400),
        Trade(EIngredientType::Earth, 6, EIngredientType::Plant, 6, 400),
        Trade(EIngredientType::Metal, 7, EIngredientType::Rock, 7, 400),
        Trade(EIngredientType::Ice, 8, EIngredientType::Air, 8, 400),
    };
    // The last number is the fee for the whole amount: 5 Air cost 30, not 30 apiece.
    std::vector<PurchaseOffer> purchases{
        Purchase(EIngredientType::Air, 5, 30),
        Purchase(EIngredientType::Fire, 5, 30),
        Purchase(EIngredientType::Water, 5, 30),
        Purchase(EIngredientType::Ice, 5, 30),
    };
};

}  // namespace

// The three accessors reach into one shared Offers object. A change made through a returned
// reference is seen by the next caller.
std::vector<TradeOffer>& GlobalMarketManager::LocalTradeOffers() { return Static<Offers>().local; }
std::vector<TradeOffer>& GlobalMarketManager::RemoteTradeOffers() { return Static<Offers>().remote; }
std::vector<PurchaseOffer>& GlobalMarketManager::PurchaseOffers() { return Static<Offers>().purchases; }

REGISTER_TYPE(TradeElementController) {
    FIELD(OfferedIngredientAmmountText);
    FIELD(OfferedIngredientImage);
    FIELD(RequiredIngredientAmmountText);
    FIELD(RequiredIngredientImage);
    FIELD(SelectionButton);
}

REGISTER_TYPE(TradeConfirmationController) {
    FIELD(OfferedIngredientAmmountText);
    FIELD(OfferedIngredientImage);
    FIELD(RequiredIngredientAmmountText);
    FIELD(RequiredIngredientImage);
    FIELD(SoftCurrencyCost);
    FIELD(ConfirmButton);
    FIELD(CancelButton);
}

REGISTER_TYPE(PurchaseStatusController) {
    FIELD(ItemIcon);
    FIELD(DescriptionText);
    FIELD(ContinueButton);
}
