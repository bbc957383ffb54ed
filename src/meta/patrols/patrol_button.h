/*
 * Declares the patrol card and the row of reward data it works with. A row either points to an
 * ingredient's sheet or carries its own tags, rarity and icon, and the card tells the two kinds
 * apart by whether the sheet is set. The card keeps its own copy of the offer, so whoever hears
 * OnClick can ask the card which patrol was pressed.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "events/event_slot.h"
#include "meta/patrols/patrol_instance_list.h"
#include "progress/economy/economy_types.h"

class Button;
class Image;
class IngredientSheet;
class Label;
class LootDisplay;
class Sprite;

// One reward as a patrol card shows it.
struct PatrolIconData {
    // For an ingredient, tags and icon stay empty and the rarity is a mere filler, because the
    // display is given the sheet instead.
    PatrolIconData(int amount, Ref<IngredientSheet> ingredient)
        : Amount(amount), IngredientSheet(ingredient), Rarity(ERarity::common), LootType(ELootType::Ingredient) {}
    // For blueprints and currencies: the sheet stays empty, which sends ShowIcons to the tags.
    PatrolIconData(int amount, std::string nameTag, std::string descriptionTag, ERarity rarity, Ref<Sprite> icon,
                   ELootType lootType)
        : Amount(amount), NameTag(std::move(nameTag)), DescriptionTag(std::move(descriptionTag)), Rarity(rarity),
          Icon(icon), LootType(lootType) {}
    // Carries both; where the sheet is set, ShowIcons uses it and passes over the rest.
    PatrolIconData(int amount, Ref<::IngredientSheet> ingredient, std::string nameTag, std::string descriptionTag,
                   ERarity rarity, Ref<Sprite> icon, ELootType lootType)
        : Amount(amount), IngredientSheet(ingredient), NameTag(std::move(nameTag)),
          DescriptionTag(std::move(descriptionTag)), Rarity(rarity), Icon(icon), LootType(lootType) {}

    int Amount = 0;
    // The member hides the class of the same name, hence the leading colons.
    Ref<::IngredientSheet> IngredientSheet;
    std::string NameTag;
    std::string DescriptionTag;
    ERarity Rarity = ERarity::common;
    Ref<Sprite> Icon;
    ELootType LootType = ELootType::Ingredient;
};

// The card of one patrol offer: its generated name, whether it is hard, and what it pays.
class PatrolButton : public Component {
public:
    static void Describe(TypeInfo<PatrolButton>& type);

    void SetPatrol(const PatrolInstanceData& patrol);

    const PatrolInstanceData& PatrolInstance() const { return _patrolInstance; }
    // Replaces the offer without redrawing the card; SetPatrol does both.
    void SetPatrolInstance(const PatrolInstanceData& value) { _patrolInstance = value; }
    const std::vector<Ref<LootDisplay>>& LootDisplays() const { return _lootDisplays; }

    // Raised with the card when its button is pressed.
    EventSlot<Ref<PatrolButton>> OnClick;

private:
    void OnCreate() override;
    void CollectIcons();
    void ShowIcons();

    Ref<Button> _button;
    Ref<Image> _dificultyIcon;
    Ref<Label> _patrolName;
    Ref<Image> _background;
    Ref<Image> _border;
    // Grows when a reward has more rows than displays, and does not shrink again.
    std::vector<Ref<LootDisplay>> _lootDisplays;
    Ref<Sprite> _bountIcon;
    Ref<Sprite> _runesIcon;
    Ref<Sprite> _velmarPointsIcon;
    Ref<Sprite> _easyIcon;
    Ref<Sprite> _hardIcon;
    Ref<SceneObject> _repeatableNote;  // Stands in a repeatable card for the rewards, which it does not list.

    // Rebuilt by CollectIcons for a patrol that is not repeatable.
    std::vector<PatrolIconData> _iconData;
    PatrolInstanceData _patrolInstance;
};
