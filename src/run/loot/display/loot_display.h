#pragma once

#include "engine/scene/component.h"
#include "progress/economy/economy_types.h"

class Animator;
class Button;
class Image;
class IngredientSheet;
class IngredientTooltip;
class Label;
class Sprite;

// The icon of one item in any list of rewards or belongings (the template loot/icon): its picture on the colour of its
// rarity, with an amount. It can start as a closed bag, and a tap on it opens a tooltip.
class LootDisplay : public Component {
public:
    static void Describe(TypeInfo<LootDisplay>& type);

    void SetIngredient(Ref<IngredientSheet> ingredient);
    // For a Recipe, `icon` is the weapon's.
    void SetIngredient(std::string nameTag, std::string descriptionTag, ERarity rarity, Ref<Sprite> icon,
                       ELootType lootType);
    // Without any, the item shows as a silhouette.
    void SetAmount(int amount);
    void SetTooltip(Ref<IngredientTooltip> tooltip) { _ingredientTooltip = tooltip; }
    int Amount() const { return _amount; }
    const std::string& NameTag() const { return _nameTag; }

    void ShowIngredient();
    void ShowBag();
    Routine BagToIngredientAnimation();
    // In colour, or as a silhouette.
    void Show();
    void Hide();

private:
    void OnCreate() override;
    void ShowInformation();

    Ref<Image> _icon;
    Ref<Image> _weaponIcon;
    Ref<Image> _blueprintIcon;
    Ref<Image> _background;
    Ref<SceneObject> _amountDisplay;
    Ref<Label> _amountText;
    Ref<Button> _self;
    std::vector<Ref<SceneObject>> _generalObjects;  // Shown with the item, hidden with the bag.
    Ref<IngredientTooltip> _ingredientTooltip;
    Ref<Animator> _animator;
    float _bagToIngredientAnimationTime = 0.1f;

    Ref<Sprite> _iconImage;
    std::string _nameTag;
    std::string _descriptionTag;
    ERarity _rarity = ERarity::common;
    int _amount = 0;
    ELootType _lootType = ELootType::Ingredient;
};
