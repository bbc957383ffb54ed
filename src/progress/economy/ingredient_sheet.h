#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/damage/element.h"
#include "engine/assets/asset.h"
#include "engine/audio/sound_path.h"
#include "progress/characters/character_types.h"
#include "progress/economy/economy_types.h"

class Sprite;

// A crafting material or a character's friendship token. The asset's name is the text code of its name.
class IngredientSheet : public Asset {
public:
    static void Describe(TypeInfo<IngredientSheet>& type);

    int Id() const { return _id; }
    EIngredientType IngredientType() const { return _ingredientType; }
    EElement Element() const { return _element; }
    ERarity Rarity() const { return _rarity; }
    Ref<Sprite> Icon() const { return _icon; }
    const SoundPath& PickUpSound() const { return _pickUpSound; }

    void SetId(int value) { _id = value; }
    void SetIngredientType(EIngredientType value) { _ingredientType = value; }
    void SetElement(EElement value) { _element = value; }
    void SetRarity(ERarity value) { _rarity = value; }
    void SetIcon(Ref<Sprite> value) { _icon = value; }

    std::string NameTag() const;
    std::string DescriptionTag() const;
    bool IsFriendshipItem() const;
    // Whom a friendship ingredient unlocks and levels up.
    std::optional<ECharacter> FriendshipCharacter() const;

private:
    int _id = 0;  // Saves know the ingredient by this number.
    EIngredientType _ingredientType = EIngredientType::Allegiance;
    EElement _element = EElement::Air;
    ERarity _rarity = ERarity::common;
    Ref<Sprite> _icon;
    SoundPath _pickUpSound;
};

// Every ingredient of the game. A look-up that misses gives an empty reference.
class IngredientSheetCollection : public Asset {
public:
    static void Describe(TypeInfo<IngredientSheetCollection>& type);

    static Ref<IngredientSheetCollection> Collection();

    const std::vector<Ref<IngredientSheet>>& Ingredients() const { return _ingredients; }

    Ref<IngredientSheet> GetItem(int id) const;
    Ref<IngredientSheet> GetItem(EIngredientType type) const;
    // By asset name; a miss is logged as an error.
    Ref<IngredientSheet> GetItem(std::string_view name) const;

private:
    std::vector<Ref<IngredientSheet>> _ingredients;
};

// Orders ingredient sheets by their id: -1, 0 or 1.
struct IngredientSheetComparer {
    static int Compare(const IngredientSheet& x, const IngredientSheet& y);
};
