/*
 * Lists the player's weapons of one slot, or the Quorins, in a grid, lights the tab badges and
 * announces a pick through messages. Tab clicks go through SetCurrentWeaponClass or SetQuorins,
 * which update badge and tabs and then rebuild the grid by matching the sheet or data collection
 * with the player's runtime objects. Both kinds of cell hang under the same holder and are reused,
 * so each rebuild hides the other kind. _selectedQuorin outlives a visit to the info screen and
 * tells EnableScreen which grid to redraw. GundexDisplayElement shares no state with the screen
 * and paints a single weapon tile by progress and cost.
 */
#include "meta/crafting/gundex_screen_manager.h"

#include <algorithm>

#include "engine/core/message_router.h"
#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/key_focus.h"
#include "engine/ui/image.h"
#include "engine/ui/shadow.h"
#include "meta/badges/notificatio_controller.h"
#include "meta/crafting/craft_screen_manager.h"
#include "meta/map/level_selection_manager.h"
#include "meta/quorins/quorin_loadout_selection_element.h"
#include "progress/audio/sound.h"
#include "progress/helpers/zephon_helpers.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/save/player_save.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_data.h"
#include "progress/weapons/weapon_recipe.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/messages.h"
#include "shell/menu/main_screen_manager.h"
#include "shell/pregame/loadout_selection_element.h"
#include "utils/localization/labels/text_mesh_localizer.h"
#include "utils/math/qev_random.h"

namespace {
// Tabs below this number are weapon slots whose index equals the enum value; tabs from it on
// belong to the Quorins. This relies on sidearm being the last weapon type.
constexpr int WeaponTypeCount = static_cast<int>(EWeaponType::sidearm) + 1;

PlayerSave& Save() { return GlobalStatsManager::GetPlayerSave(); }
// The button of the first cell that shows, or none.
Ref<Button> FirstShownButton(const auto& cells) {
    // Cells are tested in grid order by their active state, so callers must show and hide cells
    // before asking.
    const auto first = std::ranges::find_if(cells, [](const auto& cell) { return cell->Owner().IsActive(); });
    return first == cells.end() ? nullptr : (*first)->GetButton();
}

}  // namespace

REGISTER_TYPE(GundexScreenManager) {
    FIELD(_gundexDisplayElementModel);
    FIELD(_gundexQuorinDisplayElementModel);
    FIELD(_mainScreen);
    FIELD(_gridContentHolder);
    FIELD(_activeTabs);
    FIELD(_inactiveTabs);
    FIELD(_returnButton);
    FIELD(_craftScreenManager);
    FIELD(_notifications);
    FIELD(_tovinSpriteRefs);
    FIELD(_tovinThumbnail);
    FIELD(_tovinHint);
}

void GundexScreenManager::OnCreate() {
    // Every weapon and Quorin may badge its cell again; this reaches the file with the next save.
    for (const auto& weapon : Save().RuntimeWeapons()) weapon->ConsumedNotification = false;
    for (const auto& quorin : Save().RuntimeQuorins()) quorin->ConsumedNotification = false;

    _returnButton->OnClick().AddListener(Bind(this, &GundexScreenManager::OnReturnButtonPressed));
    for (int tab = 0; tab < std::ssize(_inactiveTabs); ++tab) {
        const auto button = _inactiveTabs[tab]->GetComponent<Button>();
        if (!button) continue;
        // The lambda copies tab, so each button keeps its own index after the loop has ended.
        button->OnClick().AddListener(Bind(this, [this, tab] {
            StringSoundExtension::Play(Sound::Instance()->GundexCategory);
            tab < WeaponTypeCount ? SetCurrentWeaponClass(static_cast<EWeaponType>(tab)) : SetQuorins();
        }));
    }
    SetCurrentWeaponClass(EWeaponType::primary);
}

void GundexScreenManager::EnableScreen(bool resetConsumeNotificantion) {
    for (size_t tab = 0; tab < _notifications.size(); ++tab) {
        // The two update methods called below only turn badges on, so all are turned off here
        // first; otherwise a badge would stay lit after its last weapon or Quorin stopped
        // qualifying.
        _notifications[tab]->TurnOff(false);
        if (resetConsumeNotificantion && tab > 0) _notifications[tab]->ResetConsume();
    }
    ShowRandomPortrait();
    Owner().SetActive(true);
    UpdateNotifications();
    UpdateQuorinNotifications();
    // Set by picking a Quorin and cleared by the weapon tabs and the return button, so coming back
    // from a Quorin's info screen brings up the Quorin grid again.
    if (_selectedQuorin) {
        UpdateQuorinGridElements();
    } else {
        UpdateGridElements();
    }
}

void GundexScreenManager::DisableScreen() {
    if (const auto levels = FindComponent<LevelSelectionManager>()) levels->EnableScreen();
    Owner().SetActive(false);
    if (_mainScreen) _mainScreen->CheckGundexNotification();
}

void GundexScreenManager::ShowRandomPortrait() {
    if (_tovinSpriteRefs.empty() || !_tovinThumbnail) return;
    // The drawn number indexes the list directly, so the check for an empty list has to come
    // before it.
    _tovinSpriteIndex = QevRandom::Less(static_cast<int>(_tovinSpriteRefs.size()));
    _tovinThumbnail->SetSprite(_tovinSpriteRefs[_tovinSpriteIndex]);
}

void GundexScreenManager::SetCurrentWeaponClass(EWeaponType type) {
    _selectedQuorin = nullptr;
    const auto tab = static_cast<size_t>(type);
    // The opened tab is marked as looked at before the badges are worked out again.
    if (tab < _notifications.size()) _notifications[tab]->Consume();
    UpdateNotifications();
    // UpdateTabs and UpdateGridElements both read this, so it must change before they run.
    _currentWeaponType = type;
    if (_tovinHint) _tovinHint->SetTextCode("gundex_tovin_hint");
    UpdateTabs(false);
    UpdateGridElements();
}

void GundexScreenManager::SetQuorins() {
    _selectedWeapon = nullptr;
    if (!_notifications.empty()) _notifications.back()->Consume();
    UpdateQuorinNotifications();
    // Where Quorins come from, for a player who has none yet.
    if (_tovinHint) _tovinHint->SetTextCode("gundex_tovin_quorins");
    UpdateTabs(true);
    UpdateQuorinGridElements();
}

void GundexScreenManager::UpdateTabs(bool quorinTab) {
    const int tabs = static_cast<int>(std::min(_activeTabs.size(), _inactiveTabs.size()));
    for (int tab = 0; tab < tabs; ++tab) {
        // With secondary selected, only tab 1 matches; for the Quorins, every index from
        // WeaponTypeCount up does. The inactive object carries the tab's button, so hiding it also
        // keeps the open tab from being clicked again.
        const bool selected = quorinTab ? tab >= WeaponTypeCount : tab == static_cast<int>(_currentWeaponType);
        _activeTabs[tab]->SetActive(selected);
        _inactiveTabs[tab]->SetActive(!selected);
    }
}

void GundexScreenManager::UpdateNotifications() {
    for (const auto& weapon : Save().RuntimeWeapons()) {
        if (!weapon->Sheet()) continue;
        const auto tab = static_cast<size_t>(weapon->Sheet()->WeaponType());
        if (tab >= _notifications.size()) continue;
        // One qualifying weapon is enough to light the badge of its slot; the weapon type serves
        // as the badge's index.
        if (weapon->CanCraft() || weapon->CanRankUp() || weapon->CanUpgradeAnyTrait())
            _notifications[tab]->TurnOn(false, false);
    }
}

void GundexScreenManager::UpdateQuorinNotifications() {
    if (_notifications.empty()) return;
    const auto& quorins = Save().RuntimeQuorins();
    // A Quorin counts while it is newly unlocked or can rank up. OnQuorinSelected ends the first
    // of these, not the second.
    if (std::ranges::any_of(quorins, [](const auto& quorin) { return quorin->JustUnlocked() || quorin->CanRankUp(); }))
        _notifications.back()->TurnOn(false, false);
}

void GundexScreenManager::UpdateGridElements() {
    _validWeapons.clear();
    for (const auto& sheet : WeaponSheetCollection::Collection()->Weapons()) {
        if (sheet->EnemyWeapon() || sheet->WeaponType() != _currentWeaponType) continue;
        // Sheets for which no runtime weapon is found get no cell.
        if (auto weapon = GlobalStatsManager::GetWeapon(sheet->Name())) _validWeapons.push_back(std::move(weapon));
    }
    // Cells are added when short and never destroyed. If one slot has 8 weapons and the next has
    // 5, all 8 cells stay, and the last 3 are given null and hidden.
    while (_gridElements.size() < _validWeapons.size()) {
        const auto cell = Instantiate(_gundexDisplayElementModel, _gridContentHolder)->GetComponent<LoadoutSelectionElement>();
        // The handler keeps the cell and reads its weapon at the click, so a cell reused for
        // another weapon needs no new listener.
        cell->GetButton()->OnClick().AddListener(Bind(this, [this, cell] { OnWeaponSelected(cell); }));
        _gridElements.push_back(cell);
    }
    // Cell k shows weapon k, so the list must be in its final order before the cells are filled.
    ZephonHelpers::SortWeaponsByScore(_validWeapons);
    for (size_t k = 0; k < _gridElements.size(); ++k)
        _gridElements[k]->UpdateDisplayOnGundex(k < _validWeapons.size() ? _validWeapons[k] : nullptr);

    for (const auto& cell : _quorinGridElements) cell->Owner().SetActive(false);
    for (const auto& cell : _gridElements) {
        const auto& weapon = cell->Weapon();
        cell->Owner().SetActive(weapon && weapon->Sheet() && weapon->Sheet()->WeaponType() == _currentWeaponType &&
                                std::ranges::count(_validWeapons, weapon) > 0);
    }
    MarkFirstCell(FirstShownButton(_gridElements));
}

// Keys and gamepads begin on the first card, the likeliest to be opened, and not on the way out.
void GundexScreenManager::MarkFirstCell(Ref<Button> button) const {
    if (const auto focus = KeyFocus::Around(Owner())) focus->Prefer(std::move(button));
}

void GundexScreenManager::UpdateQuorinGridElements() {
    _validQuorins.clear();
    for (const auto& data : QuorinDataCollection::Collection()->Quorins()) {
        if (auto quorin = GlobalStatsManager::GetQuorin(data)) _validQuorins.push_back(std::move(quorin));
    }
    while (_quorinGridElements.size() < _validQuorins.size()) {
        const auto cell =
            Instantiate(_gundexQuorinDisplayElementModel, _gridContentHolder)->GetComponent<QuorinLoadoutSelectionElement>();
        cell->GetButton()->OnClick().AddListener(Bind(this, [this, cell] { OnQuorinSelected(cell); }));
        _quorinGridElements.push_back(cell);
    }
    // Unlocked Quorins come first, then lower ids. Locked 1, unlocked 4 and unlocked 2 end up as
    // 2, 4, 1.
    std::ranges::stable_sort(_validQuorins, [](const auto& a, const auto& b) {
        if (a->IsUnlocked() != b->IsUnlocked()) return a->IsUnlocked();
        return a->QuorinId() < b->QuorinId();
    });
    for (const auto& cell : _gridElements) cell->Owner().SetActive(false);
    // A cell given no Quorin hides itself.
    for (size_t k = 0; k < _quorinGridElements.size(); ++k) {
        // Weapon tabs switch these cells off, so they are switched on again before the update. In
        // the reverse order, a cell that had just hidden itself would be shown empty.
        _quorinGridElements[k]->Owner().SetActive(true);
        _quorinGridElements[k]->UpdateDisplayOnGundex(k < _validQuorins.size() ? _validQuorins[k] : nullptr);
    }
    MarkFirstCell(FirstShownButton(_quorinGridElements));
}

void GundexScreenManager::OnWeaponSelected(Ref<LoadoutSelectionElement> cell) {
    if (!cell->Weapon()) return;
    StringSoundExtension::Play(Sound::Instance()->GundexClickGun);
    _selectedWeapon = cell->Weapon();
    // The choice is announced before the screen change, so listeners learn of the weapon first.
    RaiseMessage(MessageTypes::GundexWeaponSelected{_selectedWeapon});
    RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::gundex, EMenuScreen::info});
}

void GundexScreenManager::OnQuorinSelected(Ref<QuorinLoadoutSelectionElement> cell) {
    if (!cell->Quorin()) return;
    StringSoundExtension::Play(Sound::Instance()->GundexClickGun);
    _selectedQuorin = cell->Quorin();
    // Opening the Quorin's info counts as having seen it, which takes away one of the two reasons
    // for the Quorin badge.
    _selectedQuorin->SetJustUnlocked(false);
    RaiseMessage(MessageTypes::GundexQuorinSelected{_selectedQuorin});
    RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::gundex, EMenuScreen::quorinInfo});
}

void GundexScreenManager::OnReturnButtonPressed() {
    StringSoundExtension::Play(Sound::Instance()->Close);
    _selectedWeapon = nullptr;
    _selectedQuorin = nullptr;
    // Puts tabs and grid back to the primary weapons before leaving, so the next visit starts
    // there and not where this one ended.
    SetCurrentWeaponClass(EWeaponType::primary);
    RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::gundex, EMenuScreen::main});
}

REGISTER_TYPE(GundexDisplayElement) {
    FIELD(_backgroundImage);
    FIELD(_weaponIcon);
    FIELD(_lockedWeaponSprite);
    FIELD(_maxedWeaponSprite);
    FIELD(_upgradeableWeaponSprite);
    FIELD(_craftableWeaponSprite);
    FIELD(_validWeaponSprite);
    FIELD(_onButtonPressed);
}

void GundexDisplayElement::OnCreate() {
    // The weapon is looked up at the click, so a later UpdateDisplayData or SetMyWeapon takes
    // effect without binding again.
    if (const auto button = GetComponent<Button>())
        button->OnClick().AddListener(Bind(this, [this] { _onButtonPressed.Invoke(_myWeapon); }));
}

// Stores the weapon and redraws at once, whereas SetMyWeapon only stores it and leaves the tile as
// it was until the other overload is called.
void GundexDisplayElement::UpdateDisplayData(std::shared_ptr<RuntimeWeapon> weapon) {
    _myWeapon = std::move(weapon);
    UpdateDisplayData();
}

void GundexDisplayElement::UpdateDisplayData() {
    // Without a weapon or its sheet the tile keeps its last look; it is not cleared.
    if (!_myWeapon || !_myWeapon->Sheet()) return;
    const WeaponSheet& sheet = *_myWeapon->Sheet();
    const bool crafted = _myWeapon->Crafted();
    _weaponIcon->SetSprite(sheet.GetWeaponData()->Icon());
    _weaponIcon->SetNativeSize();
    // A weapon not yet crafted appears as a black silhouette, without its shadow if it has one.
    _weaponIcon->SetColor(crafted ? Color::White : Color::Black);
    if (const auto shadow = _weaponIcon->GetComponent<Shadow>()) shadow->SetEnabled(crafted);
    // A weapon with no craft recipe gets its icon but keeps the background it had.
    if (!sheet.CraftRecipe()) return;
    if (!crafted) {
        const auto& recipe = *sheet.CraftRecipe();
        const bool affordable = GlobalStatsManager::CanBeCrafted(recipe.IngredientsCost(), recipe.SoftCurrencyCost());
        _backgroundImage->SetSprite(affordable ? _craftableWeaponSprite : _lockedWeaponSprite);
    } else if (_myWeapon->FullyUpgraded()) {
        // Tested before the rank-up cost, so a finished weapon shows as maxed whatever the player
        // holds.
        _backgroundImage->SetSprite(_maxedWeaponSprite);
    } else {
        // The check for an empty list comes first because the first recipe is indexed right after
        // it. A weapon with no rank-up recipes gets the plain valid background.
        const bool affordable = !sheet.RankUpRecipes().empty() && GlobalStatsManager::CanBeCrafted(sheet.RankUpRecipes()[0]);
        _backgroundImage->SetSprite(affordable ? _upgradeableWeaponSprite : _validWeaponSprite);
    }
}
