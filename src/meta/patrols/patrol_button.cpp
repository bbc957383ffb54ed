/*
 * Fills a patrol card from an offer and reports its press. SetPatrol keeps the offer, draws the
 * icon of difficulty, the area's colours and the name, and then either hides the rewards of a
 * repeatable patrol or lists them. The listing has two steps that share _iconData: CollectIcons
 * turns the reward into rows, and ShowIcons lays those rows over the loot displays, adding
 * displays where there are too few. A card can be given another patrol at any time.
 */
#include "meta/patrols/patrol_button.h"

#include <cctype>

#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/text/format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/patrols/patrol_data.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/hub/collections_cache.h"
#include "progress/stages/area_data.h"
#include "progress/weapons/weapon_data.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/loot/display/loot_display.h"
#include "run/loot/drop_rows.h"
#include "run/loot/static_loot_element.h"
#include "utils/localization/labels/text_mesh_localizer.h"
#include "utils/localization/rosetta_stone.h"

REGISTER_TYPE(PatrolButton) {
    FIELD(_button);
    FIELD(_dificultyIcon);
    FIELD(_patrolName);
    FIELD(_background);
    FIELD(_border);
    FIELD(_lootDisplays);
    FIELD(_bountIcon);
    FIELD(_runesIcon);
    FIELD(_velmarPointsIcon);
    FIELD(_easyIcon);
    FIELD(_hardIcon);
    FIELD(_repeatableNote);
}

void PatrolButton::OnCreate() {
    _button->OnClick().AddListener(Bind(this, [this] { OnClick.Trigger(Ref<PatrolButton>(this)); }));
}

void PatrolButton::SetPatrol(const PatrolInstanceData& patrol) {
    _patrolInstance = patrol;
    const PatrolConfig& config = *patrol.Patrol;
    _dificultyIcon->SetSprite(patrol.IsHard ? _hardIcon : _easyIcon);
    const auto area = CollectionsCache::AreaDataCollecton()->GetItem(config.Area());
    _background->SetColor(area->PatrolBgColor());
    // An area without a border leaves the sprite that the card already has.
    if (area->PatrolBorder()) _border->SetSprite(area->PatrolBorder());

    if (_repeatableNote) _repeatableNote->SetActive(config.IsRepeatable());
    if (config.IsRepeatable()) {
        // A repeatable card returns before the rewards are collected, so displays left on by an
        // earlier patrol have to be hidden here.
        for (const auto& display : _lootDisplays) display->Owner().SetActive(false);
        RichTextExtentions::SetLocalizedText(_patrolName, patrol.NameCode());
        return;
    }

    RichTextExtentions::SetLocalizedText(_patrolName, patrol.NameCode());
    // Has to run before ShowIcons, which reads nothing but the rows gathered here.
    CollectIcons();
    ShowIcons();
}

void PatrolButton::CollectIcons() {
    // The card may have shown another patrol before, whose rows would otherwise stay in front of
    // the new ones.
    _iconData.clear();
    const StaticLootElement& reward = *_patrolInstance.Patrol->GetReward();
    for (const DropIngredientData& row : reward.Ingredients()) {
        // The count is read once, so the number tested is the number shown.
        if (const int count = row.Count(); count > 0) _iconData.emplace_back(count, row.Ingredient());
    }
    for (const WeaponDrop& row : reward.Weapons()) {
        if (row.Max() <= 0) continue;
        const WeaponSheet& weapon = *row.Weapon();
        // The title is the fixed Blueprint tag, and the weapon's own name goes where the
        // description does. The amount shown is the most that can drop.
        _iconData.emplace_back(row.Max(), "Blueprint", weapon.NameTag(), weapon.Rarity(), weapon.GetWeaponData()->Icon(),
                               ELootType::Recipe);
    }
    const auto addCurrency = [this](const CurrencyDrop& drop, const char* name, const char* description, ERarity rarity,
                                    Ref<Sprite> icon, ELootType type) {
        // A currency whose maximum is 0 gets no icon.
        if (drop.Max() > 0) _iconData.emplace_back(drop.Max(), name, description, rarity, icon, type);
    };
    // The order of these calls is the order on the card: hard currency, soft currency and
    // allegiance, after the ingredients and blueprints.
    addCurrency(reward.HardCurrencyDrop(), "HardCurrency", "HardCurrencyDescription", ERarity::rare, _runesIcon,
                ELootType::HardCurrency);
    addCurrency(reward.SoftCurrencyDrop(), "SoftCurrency", "SoftCurrencyDescription", ERarity::uncommon, _bountIcon,
                ELootType::SoftCurrency);
    addCurrency(reward.AllegianceDrop(), "Allegiance", "AllegianceDescription", ERarity::common, _velmarPointsIcon,
                ELootType::Allegiance);
}

void PatrolButton::ShowIcons() {
    // Copies of the first display go under the same parent until there are enough: with 1 display
    // and 3 rows, two are added. The card needs at least one display to copy, since at(0) throws
    // on an empty list.
    while (_lootDisplays.size() < _iconData.size()) {
        const Ref<LootDisplay> first = _lootDisplays.at(0);
        _lootDisplays.push_back(Instantiate(first, first->Owner().Parent()));
    }
    for (size_t i = 0; i < _lootDisplays.size(); ++i) {
        const Ref<LootDisplay>& display = _lootDisplays[i];
        // Displays are kept for later patrols, not destroyed. With 4 displays and 2 rows, the last
        // two are switched off.
        if (i >= _iconData.size()) {
            display->Owner().SetActive(false);
            continue;
        }
        const PatrolIconData& icon = _iconData[i];
        display->Owner().SetActive(true);
        // An ingredient brings its own sheet; blueprints and currencies have none and are
        // described by their tags, rarity and icon.
        if (icon.IngredientSheet) {
            display->SetIngredient(icon.IngredientSheet);
        } else {
            display->SetIngredient(icon.NameTag, icon.DescriptionTag, icon.Rarity, icon.Icon, icon.LootType);
        }
        display->SetAmount(icon.Amount);
        display->Show();
    }
}
