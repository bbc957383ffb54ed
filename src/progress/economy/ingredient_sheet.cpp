/*
 * Derives an ingredient's text codes and friendship character from its sheet, and finds sheets in
 * the collection by id, type or asset name. The look-ups scan the list and take the first match,
 * so with duplicates the earlier sheet hides the later one.
 */
#include "progress/economy/ingredient_sheet.h"

#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "progress/helpers/list_search.h"
#include "progress/hub/collections_cache.h"

REGISTER_TYPE(IngredientSheet) {
    FIELD(_id);
    FIELD(_ingredientType);
    FIELD(_element);
    FIELD(_rarity);
    FIELD(_icon);
    FIELD(_pickUpSound);
}

REGISTER_TYPE(IngredientSheetCollection) { FIELD(_ingredients); }

std::string IngredientSheet::NameTag() const { return Name(); }

// Built from the asset's name, so renaming an asset changes both of its text codes: "Earth" gives
// "Earth_description".
std::string IngredientSheet::DescriptionTag() const { return Name() + "_description"; }

bool IngredientSheet::IsFriendshipItem() const { return FriendshipCharacter().has_value(); }

// A new friendship ingredient needs its own case here; until then it counts as an ordinary one,
// and IsFriendshipItem, which relies on this result, says false.
std::optional<ECharacter> IngredientSheet::FriendshipCharacter() const {
    switch (_ingredientType) {
        case EIngredientType::FriendshipTorvel: return ECharacter::Torvel;
        case EIngredientType::FriendshipMirek: return ECharacter::Mirek;
        case EIngredientType::FriendshipQuillan: return ECharacter::Quillan;
        case EIngredientType::FriendshipOstrak: return ECharacter::Ostrak;
        case EIngredientType::FriendshipVennick: return ECharacter::Vennick;
        case EIngredientType::FriendshipHollox: return ECharacter::Hollox;
        default: return std::nullopt;
    }
}

Ref<IngredientSheetCollection> IngredientSheetCollection::Collection() {
    return CollectionsCache::GetIngredientSheetCollection();
}

Ref<IngredientSheet> IngredientSheetCollection::GetItem(int id) const {
    return ListSearch::FirstWhere(_ingredients, [&](const IngredientSheet& sheet) { return sheet.Id() == id; });
}

Ref<IngredientSheet> IngredientSheetCollection::GetItem(EIngredientType type) const {
    return ListSearch::FirstWhere(_ingredients,
                                  [&](const IngredientSheet& sheet) { return sheet.IngredientType() == type; });
}

Ref<IngredientSheet> IngredientSheetCollection::GetItem(std::string_view name) const {
    const auto found =
        ListSearch::FirstWhere(_ingredients, [&](const IngredientSheet& sheet) { return sheet.Name() == name; });
    // The miss is only reported: the caller still receives the empty reference and has to test it.
    if (!found) Log::Error("{} does not exist!", name);
    return found;
}

int IngredientSheetComparer::Compare(const IngredientSheet& x, const IngredientSheet& y) {
    // Comparing instead of subtracting the ids keeps the sign right even where a difference would
    // overflow an int.
    return (x.Id() > y.Id()) - (x.Id() < y.Id());
}
