/*
 * Fills one row of a recipe with icon, name and the amount held against the amount needed, for an
 * ingredient or a currency. Both public updates look up what the player holds and pass it to Show,
 * which marks a shortage by colour and background. They then call ShowSources, which adds or
 * removes the line on where to find more and shifts the name to fit.
 */
#include "meta/crafting/ingredient_display.h"

#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "meta/crafting/ingredient_sources.h"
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
    FIELD(_ingredientSources);
    FIELD(_ingredientIconBackground);
    FIELD(_ingredientTextBackground);
    FIELD(_ingredientColorDefault);
    FIELD(_ingredientColorInsufficient);
}

void IngredientDisplay::UpdateIngredientInfo(Ref<WeaponRecipe> recipe, int ingredientIndex, Ref<Sprite> available,
                                             Ref<Sprite> insufficient) {
    const IngredientValue& line = recipe->IngredientsCost().at(ingredientIndex);
    const auto sheet = line.Ingredient();
    // A recipe line without a sheet counts as none held, with no icon and an empty name.
    const int held = sheet ? GlobalStatsManager::GetIngredientAmount(sheet) : 0;
    Show(sheet ? sheet->Icon() : Ref<Sprite>(), sheet ? sheet->NameTag() : std::string(), held, line.Amount(), available,
         insufficient);
    // Sources appear only when short: 3 held of 5 shows them, 5 of 5 passes an empty text and
    // hides the line.
    ShowSources(held < line.Amount() ? IngredientSources::Of(sheet).Text() : "");
}

void IngredientDisplay::UpdateCurrencyInfo(Ref<CurrencySheet> currency, int cost, Ref<Sprite> available,
                                           Ref<Sprite> insufficient) {
    const int held = GlobalStatsManager::GetPlayerSave().GetCurrencyValue(currency->CurrencyType());
    Show(currency->Icon(), currency->NameTag(), held, cost, available, insufficient);
    // Clears any sources left from an ingredient shown earlier in the same row.
    ShowSources("");
}

void IngredientDisplay::ShowSources(const std::string& sources) {
    if (!_ingredientSources) return;
    _ingredientSources->SetText(sources);
    _ingredientSources->Owner().SetActive(!sources.empty());
    if (!_ingredientName) return;
    // The name takes the row's upper half, and a little of its top edge.
    const Vec2 lowerBy = sources.empty() ? Vec2(0) : Vec2(0, 18);
    const Vec2 upperBy = sources.empty() ? Vec2(0) : Vec2(0, 4);
    const auto name = RectTransform::Of(_ingredientName->Owner());
    // The original offsets are stored once, before the first shift. Each call starts from them, so
    // repeated updates don't push the name further up.
    if (!_nameOffsets) _nameOffsets = std::pair{name->OffsetMin(), name->OffsetMax()};
    const auto [low, high] = *_nameOffsets;
    name->SetOffsetMin(low + lowerBy);
    name->SetOffsetMax(high + upperBy);
}

void IngredientDisplay::Show(Ref<Sprite> icon, const std::string& nameTag, int held, int needed,
                             Ref<Sprite> available, Ref<Sprite> insufficient) {
    // Holding exactly the needed amount is enough.
    const bool lacking = held < needed;
    for (const auto& background : {_ingredientIconBackground, _ingredientTextBackground}) {
        if (background) background->SetSprite(lacking ? insufficient : available);
    }
    _ingredientIcon->SetSprite(icon);
    if (_ingredientName) RichTextExtentions::SetLocalizedText(_ingredientName, nameTag);
    const Color color = lacking ? _ingredientColorInsufficient : _ingredientColorDefault;
    // Only the held number is coloured: 3 of 5 gives a tinted 3 followed by "/5" in the label's
    // own colour.
    _ingredientText->SetText(Format("<color=#{0}>{1}</color>/{2}", ColorExtention::ToHex(color), held, needed));
}
