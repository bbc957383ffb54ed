#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class CurrencySheet;
class Image;
class Label;
class Sprite;
class WeaponRecipe;

// One row of a recipe: an ingredient's icon and name, and how many are held against how many are needed. An
// ingredient that is short also says where more of it is found.
class IngredientDisplay : public Component {
public:
    static void Describe(TypeInfo<IngredientDisplay>& type);

    void UpdateIngredientInfo(Ref<WeaponRecipe> recipe, int ingredientIndex, Ref<Sprite> available,
                              Ref<Sprite> insufficient);
    void UpdateCurrencyInfo(Ref<CurrencySheet> currency, int cost, Ref<Sprite> available, Ref<Sprite> insufficient);

private:
    void Show(Ref<Sprite> icon, const std::string& nameTag, int held, int needed, Ref<Sprite> available,
              Ref<Sprite> insufficient);
    void ShowSources(const std::string& sources);

    Ref<Image> _ingredientIcon;
    Ref<Label> _ingredientText;
    Ref<Label> _ingredientName;     // Optional.
    Ref<Label> _ingredientSources;  // Optional.
    Ref<Image> _ingredientIconBackground;
    Ref<Image> _ingredientTextBackground;
    Color _ingredientColorDefault = Color::White;
    Color _ingredientColorInsufficient{1, 0.35f, 0.31f, 1};

    // The name's place without sources beside it; with them it moves up to make room for their line.
    std::optional<std::pair<Vec2, Vec2>> _nameOffsets;
};
