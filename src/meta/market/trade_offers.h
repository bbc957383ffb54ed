/*
 * Describes trades and purchases of ingredients, the manager that keeps the lists of both, and the
 * components that hold the parts of their views. Offers are plain values: copying one gives an
 * independent offer, while the manager's getters return the shared lists themselves. Its setters
 * go through those getters, so there is a single place where each list lives.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "progress/economy/economy_types.h"

// The views keep only a Ref to these, so their names are enough here; a source file that uses them
// includes their headers.
class Button;
class Image;
class Label;

// An exchange of one ingredient for another, for a fee in bounty.
class TradeOffer {
public:
    EIngredientType OfferedIngredient() const { return _OfferedIngredient; }
    // The setters store what they are given and check nothing, so a range such as an amount above
    // zero is up to the caller.
    void SetOfferedIngredient(EIngredientType value) { _OfferedIngredient = value; }
    int OfferedIngredientAmount() const { return _OfferedIngredientAmount; }
    void SetOfferedIngredientAmount(int value) { _OfferedIngredientAmount = value; }
    EIngredientType RequiredIngredient() const { return _RequiredIngredient; }
    void SetRequiredIngredient(EIngredientType value) { _RequiredIngredient = value; }
    int RequiredIngredientAmount() const { return _RequiredIngredientAmount; }
    void SetRequiredIngredientAmount(int value) { _RequiredIngredientAmount = value; }
    int Cost() const { return _Cost; }
    void SetCost(int value) { _Cost = value; }

private:
    // A new offer starts with Allegiance on both sides and amounts of 0. These are mere starting
    // values, to be replaced through the setters before the offer means anything.
    EIngredientType _OfferedIngredient = EIngredientType::Allegiance;
    int _OfferedIngredientAmount = 0;
    EIngredientType _RequiredIngredient = EIngredientType::Allegiance;
    int _RequiredIngredientAmount = 0;
    int _Cost = 0;
};

// An amount of one ingredient for a fee.
class PurchaseOffer {
public:
    EIngredientType Ingredient() const { return _Ingredient; }
    void SetIngredient(EIngredientType value) { _Ingredient = value; }
    int Amount() const { return _Amount; }
    void SetAmount(int value) { _Amount = value; }
    int Cost() const { return _Cost; }
    void SetCost(int value) { _Cost = value; }

private:
    EIngredientType _Ingredient = EIngredientType::Allegiance;
    int _Amount = 0;
    // Fee for the whole amount, not for one unit.
    int _Cost = 0;
};

// The standing offers of the traders. Nothing in the game sells them yet: they are data, and change no save.
class GlobalMarketManager {
public:
    static std::vector<TradeOffer>& LocalTradeOffers();
    // Takes the list by value and moves it into the shared one. References to the old elements,
    // and iterators over them, are not to be used after this.
    static void SetLocalTradeOffers(std::vector<TradeOffer> offers) { LocalTradeOffers() = std::move(offers); }
    static std::vector<TradeOffer>& RemoteTradeOffers();
    static void SetRemoteTradeOffers(std::vector<TradeOffer> offers) { RemoteTradeOffers() = std::move(offers); }
    static std::vector<PurchaseOffer>& PurchaseOffers();
    static void SetPurchaseOffers(std::vector<PurchaseOffer> offers) { PurchaseOffers() = std::move(offers); }
};

// The views of an offer, its confirmation and its outcome. They hold their parts and do nothing else.
class TradeElementController : public Component {
public:
    static void Describe(TypeInfo<TradeElementController>& type);

    Ref<Label> OfferedIngredientAmmountText;
    Ref<Image> OfferedIngredientImage;
    Ref<Label> RequiredIngredientAmmountText;
    Ref<Image> RequiredIngredientImage;
    Ref<Button> SelectionButton;
};

// Shows both sides of a trade like TradeElementController, and adds the fee and the choice to
// confirm or cancel.
class TradeConfirmationController : public Component {
public:
    static void Describe(TypeInfo<TradeConfirmationController>& type);

    Ref<Label> OfferedIngredientAmmountText;
    Ref<Image> OfferedIngredientImage;
    Ref<Label> RequiredIngredientAmmountText;
    Ref<Image> RequiredIngredientImage;
    Ref<Label> SoftCurrencyCost;
    Ref<Button> ConfirmButton;
    Ref<Button> CancelButton;
};

// Has one icon and one text for the outcome, and a single button to go on.
class PurchaseStatusController : public Component {
public:
    static void Describe(TypeInfo<PurchaseStatusController>& type);

    Ref<Image> ItemIcon;
    Ref<Label> DescriptionText;
    Ref<Button> ContinueButton;
};
