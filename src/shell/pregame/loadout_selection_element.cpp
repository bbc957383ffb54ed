/*
 * Draws one weapon in a cell for three uses: a loadout slot, a candidate and a codex entry. The
 * updates store the weapon and the stage, let ShowWeapon draw what the uses share, and then
 * correct the parts that differ, so ShowWeapon must run first. Slots and candidates go through
 * ShowOnPreGame, or through Hide when there is no weapon, while the codex switches the whole cell
 * off. The badge is decided after the drawing. A click sends the stored weapon, which is null for
 * an empty slot.
 */
#include "shell/pregame/loadout_selection_element.h"

#include <algorithm>

#include "combat/damage/element_icon.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/badges/notificatio_controller.h"
#include "progress/economy/rarity_config.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_data.h"
#include "progress/weapons/weapon_sheet.h"
#include "utils/localization/labels/text_mesh_localizer.h"

REGISTER_TYPE(LoadoutSelectionElement) {
    FIELD(_slotIcon);
    FIELD(_elementIcon);
    FIELD(_weaponIcon);
    FIELD(_weaponName);
    FIELD(_weaponLevelIcon);
    FIELD(_notification);
    FIELD(_background);
    FIELD(_border);
    FIELD(_button);
    FIELD(_recipeDisplay);
    FIELD(_strongIcon);
    FIELD(_weakIcon);
    FIELD(_highlight);
    FIELD(_craftReady);
    FIELD(_craftReadyColor);
    FIELD(OnButtonPressed);
    FIELD(_isGundex);
}

namespace {

// Chosen over the template for a scene object, which is switched directly and not through an
// owner. Both skip a part that is not set.
void Show(const Ref<SceneObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

template <class T>
void Show(const Ref<T>& part, bool shown) {
    if (part) part->Owner().SetActive(shown);
}

Ref<SceneObject> CounterOf(const Ref<Label>& recipeDisplay) {
    return recipeDisplay ? recipeDisplay->Owner().Parent() : Ref<SceneObject>();
}

// Whether the save holds a weapon of this type that is crafted, or, with `justCrafted`, one that is also new.
bool HasWeaponOfType(int type, bool justCrafted) {
    for (const auto& weapon : GlobalStatsManager::GetPlayerSave().RuntimeWeapons()) {
        if (!weapon || !weapon->Sheet() || !weapon->Crafted()) continue;
        if (static_cast<int>(weapon->Sheet()->WeaponType()) != type) continue;
        if (!justCrafted || weapon->JustCrafted()) return true;
    }
    return false;
}

}  // namespace

void LoadoutSelectionElement::OnCreate() {
    _button->OnClick().AddListener(Bind(this, &LoadoutSelectionElement::OnClick));
    // The counter's own colour is kept before any tint, so that ShowCraftReady can put it back.
    if (_recipeDisplay) _counterColor = _recipeDisplay->GetColor();
}

void LoadoutSelectionElement::ShowCraftReady(bool ready) {
    Show(_craftReady, ready);
    if (_recipeDisplay) _recipeDisplay->SetColor(ready ? _craftReadyColor : _counterColor);
}

void LoadoutSelectionElement::OnClick() {
    OnButtonPressed.Invoke(_weapon);
    // Only a click on a codex entry marks the weapon. ShowOnPreGame resets _isGundex, so choosing
    // a weapon for a slot leaves the mark alone.
    if (_isGundex && _weapon) _weapon->ConsumedNotification = true;
}

void LoadoutSelectionElement::ShowHighlight(bool show) { Show(_highlight, show); }

void LoadoutSelectionElement::ShowWeapon() {
    const auto rarity = RarityConfig::RarityConfiguration();
    const auto& sheet = _weapon->Sheet();
    // The clamp turns a level of 5 into 3 and a negative one into 0, so the list must hold at
    // least four borders.
    _border->SetSprite(rarity->WeaponBorders().at(std::clamp(_weapon->GetStatUpgradeLevel(), 0, 3)));
    _border->SetColor(rarity->GetRarityColor(sheet->Rarity()));
    Show(_border, true);
    _background->SetColor(rarity->GetRarityColor(sheet->Rarity()));
    _weaponIcon->SetSprite(sheet->GetWeaponData()->Icon());
    Show(_weaponIcon, true);
    if (_weaponName) {
        _weaponName->SetTextCode(sheet->NameTag());
        Show(_weaponName, true);
    }
    _weaponLevelIcon->SetSprite(rarity->WeaponRankSprites().at(std::clamp(_weapon->Rank(), 0, 3)));
    Show(_weaponLevelIcon, true);
    // Without a stage both marks are off, and the weapon is not asked.
    Show(_strongIcon, _stageData && _weapon->IsStrongAgainstStage(_stageData));
    Show(_weakIcon, _stageData && _weapon->IsWeakAgainstStage(_stageData));
    // A cell can be filled again with another weapon, so the highlight and the craft tint of the
    // last one are cleared here. Whoever wants them sets them after this call.
    ShowHighlight(false);
    ShowCraftReady(false);
}

void LoadoutSelectionElement::ShowOnPreGame(std::shared_ptr<RuntimeWeapon> weapon, Ref<StageData> stage, bool) {
    _isGundex = false;
    _weapon = std::move(weapon);
    _stageData = stage;
    ShowWeapon();
    if (const auto counter = CounterOf(_recipeDisplay)) counter->SetActive(false);
    if (_elementIcon) {
        _elementIcon->SetElement(_weapon->Sheet()->Element());
        Show(_elementIcon, true);
    }
}

void LoadoutSelectionElement::Hide() {
    // From here on a click on the cell sends null, which listeners must accept.
    _weapon = nullptr;
    if (const auto counter = CounterOf(_recipeDisplay)) counter->SetActive(false);
    Show(_elementIcon, false);
    Show(_weaponIcon, false);
    Show(_weaponName, false);
    Show(_weaponLevelIcon, false);
    Show(_border, false);
    _background->SetColor(Color::White);
    Show(_strongIcon, false);
    Show(_weakIcon, false);
    ShowHighlight(false);
    ShowCraftReady(false);
}

void LoadoutSelectionElement::UpdateDisplayOnPreGame(std::shared_ptr<RuntimeWeapon> weapon, int slot,
                                                     Ref<StageData> stage, bool showSlot) {
    _stageData = stage;
    // Tested before the move, which leaves weapon null, because the badge needs the answer
    // afterwards.
    const bool isEmpty = !weapon;
    isEmpty ? Hide() : ShowOnPreGame(std::move(weapon), stage, showSlot);
    UpdateNotificationPreGame(slot, isEmpty);
    if (!showSlot) Show(_slotIcon, false);
}

void LoadoutSelectionElement::UpdateDisplay(std::shared_ptr<RuntimeWeapon> weapon, Ref<StageData> stage,
                                            bool showSlot) {
    _stageData = stage;
    if (weapon) {
        // Read first, since weapon is moved away on the next line.
        const bool isNew = weapon->JustCrafted();
        ShowOnPreGame(std::move(weapon), stage, showSlot);
        ShowBadge(isNew);
    } else {
        Hide();
        ShowBadge(false);
    }
    if (!showSlot) Show(_slotIcon, false);
}

void LoadoutSelectionElement::UpdateDisplayOnGundex(std::shared_ptr<RuntimeWeapon> weapon) {
    // With no stage stored, ShowWeapon turns the strong and weak marks off.
    _stageData = {};
    if (!weapon) return Owner().SetActive(false);
    _weapon = std::move(weapon);
    ShowOnGundex();
}

void LoadoutSelectionElement::ShowOnGundex() {
    _isGundex = true;
    Owner().SetActive(true);
    ShowWeapon();
    Show(_slotIcon, false);
    Show(_elementIcon, false);
    const bool crafted = _weapon->Crafted();
    const auto rarity = RarityConfig::RarityConfiguration();
    // Set for both cases, since ShowWeapon leaves the icon's tint alone and the cell may still
    // hold the black of a blueprint.
    _weaponIcon->SetColor(crafted ? Color::White : Color::Black);
    Show(_border, crafted);
    const auto counter = CounterOf(_recipeDisplay);
    if (crafted) {
        _background->SetSprite(rarity->WeaponBgs().at(1));
        if (counter) counter->SetActive(false);
    } else {
        _background->SetSprite(rarity->WeaponBgs().at(0));
        // Takes back the rarity colour that ShowWeapon gave the background.
        _background->SetColor(Color::White);
        const int held = _weapon->RecipeCount();
        const int needed = _weapon->Sheet()->RecipesCountToUnlock();
        if (counter) counter->SetActive(held > 0);
        // Blueprints beyond the need are not shown: with 5 needed, 7 held reads 5/5 and 3 held
        // reads 3/5. With none held the counter is hidden and its text is left as it was.
        if (_recipeDisplay && held > 0)
            _recipeDisplay->SetText(std::to_string(std::clamp(held, 0, needed)) + "/" + std::to_string(needed));
    }
    Owner().SetName(std::to_string(Owner().SiblingIndex()));
    if (crafted) {
        ShowBadge(_weapon->CanRankUp() || _weapon->CanUpgradeAnyTrait(), true);
    } else {
        const bool canCraft = _weapon->CanCraft();
        ShowBadge(canCraft);
        ShowCraftReady(canCraft);
    }
}

void LoadoutSelectionElement::UpdateNotificationPreGame(int slot, bool isEmpty) {
    // The slot number is compared with weapon types. An empty slot 2 lights up for any crafted
    // weapon of type 2, while a filled one lights up only if such a weapon is also new.
    ShowBadge((isEmpty && HasWeaponOfType(slot, false)) || HasWeaponOfType(slot, true));
}

void LoadoutSelectionElement::ShowBadge(bool isOn, bool alwaysShowShine) {
    if (!_notification) return;
    isOn ? _notification->TurnOn(alwaysShowShine, false) : _notification->TurnOff(false);
}
