/*
 * Shows what a recipe or a price needs against what the player holds. The manager remembers the
 * last recipe and gives each row an index and two background sprites; the row looks up the held
 * amount and passes everything to Show, which ingredients and currencies share. Held amounts are
 * read only during an update, so after they change the rows must be updated again, which the
 * overload without a recipe does for the remembered one. RecipeDisplayElement stands apart and
 * shows values its caller has prepared.
 */
#include "meta/crafting/recipe_display.h"

#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progress/economy/currency_sheet.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "progress/weapons/weapon_recipe.h"
#include "utils/localization/labels/text_mesh_localizer.h"
#include "utils/math/color_extention.h"

REGISTER_TYPE(IngredientDisplay) {
    FIELD(_ingredientIcon);
    FIELD(_ingredientText);
    FIELD(_ingredientName);
    FIELD(_ingredientIconBackground);
    FIELD(_ingredientTextBackground);
    FIELD(_ingredientColorDefault);
    FIELD(_ingredientColorInsufficient);
}

void IngredientDisplay::UpdateIngredientInfo(Ref<WeaponRecipe> recipe, int ingredientIndex, Ref<Sprite> available,
                                             Ref<Sprite> insufficient) {
    // Needs a recipe and an index below the number of its cost lines; UpdateRecipeDisplay checks
    // both before it calls.
    const IngredientValue& line = recipe->IngredientsCost().at(ingredientIndex);
    const auto sheet = line.Ingredient();
    // A cost line without a sheet still fills its row, with no icon, an empty name and 0 held, so
    // it shows as lacking whenever its amount is above 0.
    Show(sheet ? sheet->Icon() : Ref<Sprite>(), sheet ? sheet->NameTag() : std::string(),
         sheet ? GlobalStatsManager::GetIngredientAmount(sheet) : 0, line.Amount(), available, insufficient);
}

void IngredientDisplay::UpdateCurrencyInfo(Ref<CurrencySheet> currency, int cost, Ref<Sprite> available,
                                           Ref<Sprite> insufficient) {
    const int held = GlobalStatsManager::GetPlayerSave().GetCurrencyValue(currency->CurrencyType());
    Show(currency->Icon(), currency->NameTag(), held, cost, available, insufficient);
}

void IngredientDisplay::Show(Ref<Sprite> icon, const std::string& nameTag, int held, int needed,
                             Ref<Sprite> available, Ref<Sprite> insufficient) {
    // Holding exactly the needed amount is enough: 5 of 5 is not lacking, 4 of 5 is.
    const bool lacking = held < needed;
    for (const auto& background : {_ingredientIconBackground, _ingredientTextBackground}) {
        if (background) background->SetSprite(lacking ? insufficient : available);
    }
    _ingredientIcon->SetSprite(icon);
    if (_ingredientName) RichTextExtentions::SetLocalizedText(_ingredientName, nameTag);
    const Color color = lacking ? _ingredientColorInsufficient : _ingredientColorDefault;
    // Only the held number is coloured: 3 held of 5 shows the 3 in the insufficient colour, and
    // "/5" keeps the label's own.
    _ingredientText->SetText(Format("<color=#{0}>{1}</color>/{2}", ColorExtention::ToHex(color), held, needed));
}

REGISTER_TYPE(RecipeDisplayManager) {
    FIELD(_ingredientAvailableSprite);
    FIELD(_ingredientInsufficientSprite);
    FIELD(_ingredientUnavailableSprite);
    FIELD(_softCurrencyText);
    FIELD(_ingredientDisplays);
}

void RecipeDisplayManager::UpdateRecipeDisplay(Ref<WeaponRecipe> recipe) {
    _currentRecipe = recipe;
    UpdateRecipeDisplay();
}

void RecipeDisplayManager::UpdateRecipeDisplay() {
    const size_t count = _currentRecipe ? _currentRecipe->IngredientsCost().size() : 0;
    // Runs over the rows, not the ingredients, so rows left over from a longer recipe are hidden:
    // two ingredients in three rows switch the third off, and no recipe switches them all off.
    for (size_t row = 0; row < _ingredientDisplays.size(); ++row) {
        const auto& display = _ingredientDisplays[row];
        display->Owner().SetActive(row < count);
        if (row < count)
            display->UpdateIngredientInfo(_currentRecipe, static_cast<int>(row), _ingredientAvailableSprite,
                                          _ingredientInsufficientSprite);
    }
}

void RecipeDisplayManager::UpdateCurrencyDisplay(Ref<CurrencySheet> currency, int cost) {
    // The remembered recipe is left as it was, so a later UpdateRecipeDisplay() without a recipe
    // replaces the price with that recipe's rows.
    for (size_t row = 0; row < _ingredientDisplays.size(); ++row) _ingredientDisplays[row]->Owner().SetActive(row == 0);
    if (_ingredientDisplays.empty()) return;
    _ingredientDisplays[0]->UpdateCurrencyInfo(currency, cost, _ingredientAvailableSprite, _ingredientInsufficientSprite);
}

REGISTER_TYPE(RecipeDisplayElement) {
    FIELD(_icon);
    FIELD(_ownedAmount);
    FIELD(_neededAmount);
}

// Compares nothing itself: the caller formats both amounts and picks the colour, which goes on the
// owned amount alone.
void RecipeDisplayElement::UpdateValues(Ref<Sprite> icon, const std::string& owned, const std::string& needed,
                                        Color ownedColor) {
    _icon->SetSprite(icon);
    _ownedAmount->SetText(owned);
    _ownedAmount->SetColor(ownedColor);
    _neededAmount->SetText(needed);
}
