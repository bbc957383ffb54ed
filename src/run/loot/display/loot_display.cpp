/*
 * Shows one item as an icon on its rarity's colour, either open or as a closed bag. SetIngredient
 * stores the item's data and draws it open; ShowBag covers it, and BagToIngredientAnimation
 * uncovers it again from the stored data. SetAmount is separate and keeps its value across changes
 * of item, so a display that is reused needs both calls.
 */
#include "run/loot/display/loot_display.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "meta/inventory/ingredient_tooltip.h"
#include "progress/audio/sound.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/economy/rarity_config.h"

REGISTER_TYPE(LootDisplay) {
    FIELD(_icon);
    FIELD(_weaponIcon);
    FIELD(_blueprintIcon);
    FIELD(_background);
    FIELD(_amountDisplay);
    FIELD(_amountText);
    FIELD(_self);
    FIELD(_generalObjects);
    FIELD(_ingredientTooltip);
    FIELD(_animator);
    FIELD(_bagToIngredientAnimationTime);
}

void LootDisplay::OnCreate() { _self->OnClick().AddListener(Bind(this, &LootDisplay::ShowInformation)); }

void LootDisplay::SetIngredient(Ref<IngredientSheet> ingredient) {
    SetIngredient(ingredient->NameTag(), ingredient->DescriptionTag(), ingredient->Rarity(), ingredient->Icon(),
                  ELootType::Ingredient);
}

void LootDisplay::SetIngredient(std::string nameTag, std::string descriptionTag, ERarity rarity, Ref<Sprite> icon,
                                ELootType lootType) {
    _nameTag = std::move(nameTag);
    _descriptionTag = std::move(descriptionTag);
    _rarity = rarity;
    _lootType = lootType;

    const bool isBlueprint = lootType == ELootType::Recipe;
    _icon->Owner().SetActive(!isBlueprint);
    _weaponIcon->Owner().SetActive(isBlueprint);
    _blueprintIcon->Owner().SetActive(isBlueprint);
    if (isBlueprint) {
        // A blueprint's picture goes to the weapon image. _iconImage is left as it was, which does
        // not show because _icon is inactive.
        _weaponIcon->SetSprite(icon);
    } else {
        _iconImage = icon;
    }
    // Comes last because it draws from the _iconImage and _rarity stored above.
    ShowIngredient();
}

void LootDisplay::SetAmount(int amount) {
    _amount = amount;
    // An amount of -2 is written as "0", though the amount display is hidden for anything below 1.
    // _amount itself keeps the -2.
    _amountText->SetText(std::to_string(std::max(0, amount)));
    _amountDisplay->SetActive(amount > 0);
    amount > 0 ? Show() : Hide();
}

void LootDisplay::ShowIngredient() {
    _icon->SetSprite(_iconImage);
    _background->SetColor(RarityConfig::RarityConfiguration()->GetRarityColor(_rarity));
    for (const auto& object : _generalObjects) object->SetActive(true);
    // The loop above may have switched the amount on as one of the general objects, so it is
    // hidden again when there is none to show.
    if (_amount <= 0) _amountDisplay->SetActive(false);
}

void LootDisplay::ShowBag() {
    // The rarity's number is the index, so the bags must be listed in the order of ERarity.
    _icon->SetSprite(RarityConfig::RarityConfiguration()->Bags().at(static_cast<size_t>(_rarity)));
    _background->SetColor(Color::Clear);
    for (const auto& object : _generalObjects) object->SetActive(false);
}

Routine LootDisplay::BagToIngredientAnimation() {
    _animator->SetTrigger("BagToLoot");
    StringSoundExtension::Play(Sound::Instance()->RewardOpenBag);
    // The bag's picture stays up for this long after the trigger, so the time should match the
    // point in the animation where the item appears.
    co_await Seconds(_bagToIngredientAnimationTime);
    ShowIngredient();
}

void LootDisplay::Show() { _icon->SetColor(Color::White); }

void LootDisplay::Hide() { _icon->SetColor(Color::Black); }

void LootDisplay::ShowInformation() {
    // Without a tooltip a tap does nothing and makes no sound.
    if (!_ingredientTooltip) return;
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    _ingredientTooltip->Show(_nameTag, _descriptionTag, GetComponent<RectTransform>(), _lootType == ELootType::KeyCurrency);
}
