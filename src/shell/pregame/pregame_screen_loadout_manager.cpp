/*
 * Fills one grid with the weapons or the quorins that can go into the selected character's
 * loadout. EnableScreen stores the weapon type and the equipped weapon and then draws the weapons;
 * the quorins are drawn by a call of their own. Both hide the whole grid, collect what fits,
 * create cells until there are enough and fill them in order. Cells are reused, so one belongs to
 * an item only until the next filling. A click on a cell goes out as a message that carries the
 * choice.
 */
#include "shell/pregame/pregame_screen_loadout_manager.h"

#include <algorithm>

#include "engine/core/message_router.h"
#include "engine/reflection/describe.h"
#include "meta/quorins/quorin_loadout_selection_element.h"
#include "progress/audio/sound.h"
#include "progress/characters/character_sheet.h"
#include "progress/helpers/zephon_helpers.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/save/player_save.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/messages.h"
#include "shell/pregame/loadout_selection_element.h"
#include "utils/localization/labels/text_mesh_localizer.h"

REGISTER_TYPE(PregameScreenLoadoutManager) {
    FIELD(_unlockElementsLocalizer);
    FIELD(_gundexDisplayElementModel);
    FIELD(_gundexQuorinDisplayElementModel);
    FIELD(_gridContentHolder);
}

namespace {

int SelectedCharacterId() {
    return static_cast<int>(GlobalStatsManager::SelectedCharacter()->Character());
}

}  // namespace

void PregameScreenLoadoutManager::EnableScreen(int slot, Ref<WeaponSheet> equipped, Ref<StageData> stage) {
    _currentWeapon = equipped ? GlobalStatsManager::GetWeapon(equipped) : nullptr;
    // The slot number serves as the weapon type: slot 2 lists weapons whose type is 2.
    _currentWeaponType = slot;
    UpdateGridElements(stage);
}

void PregameScreenLoadoutManager::HideAllGridElements() {
    // Both kinds of cell share one holder, so both are hidden, or weapons and quorins would show
    // together.
    for (const auto& cell : _gridElements) cell->Owner().SetActive(false);
    for (const auto& cell : _quorinGridElements) cell->Owner().SetActive(false);
}

void PregameScreenLoadoutManager::UpdateGridElements(Ref<StageData> stage) {
    std::vector<std::shared_ptr<RuntimeWeapon>> weapons;
    // The equipped weapon is added by hand because the loop skips what is on the loadout. That
    // same test keeps it from being listed twice.
    if (_currentWeapon) weapons.push_back(GlobalStatsManager::GetWeapon(_currentWeapon->Sheet()));
    const int character = SelectedCharacterId();
    const auto& save = GlobalStatsManager::GetPlayerSave();
    for (const auto& sheet : WeaponSheetCollection::Collection()->Weapons()) {
        if (sheet->EnemyWeapon() || static_cast<int>(sheet->WeaponType()) != _currentWeaponType) continue;
        if (!GlobalStatsManager::IsAlreadyCrafted(sheet) || save.HaveWeaponOnLoadout(character, sheet->ID())) continue;
        if (auto weapon = GlobalStatsManager::GetWeapon(sheet)) weapons.push_back(std::move(weapon));
    }
    ZephonHelpers::SortWeaponsByScore(weapons);

    HideAllGridElements();
    // The pool only grows: with 5 cells and 3 weapons none is created and the last two stay
    // hidden. The listener is added once, at creation, because adding it at each filling would
    // repeat the call.
    while (_gridElements.size() < weapons.size()) {
        auto cell = Instantiate(_gundexDisplayElementModel, _gridContentHolder);
        cell->OnButtonPressed.AddListener(Bind(this, &PregameScreenLoadoutManager::OnWeaponSelected));
        _gridElements.push_back(cell);
    }
    for (size_t i = 0; i < weapons.size(); ++i) {
        _gridElements[i]->Owner().SetActive(true);
        _gridElements[i]->Owner().SetName(weapons[i]->Sheet()->Name());
        _gridElements[i]->UpdateDisplay(weapons[i], stage, false);
    }
    ShowEmptyMessage(weapons.empty(), "NoWeaponsHere");
}

void PregameScreenLoadoutManager::UpdateQuorinGridElements() {
    HideAllGridElements();
    const int character = SelectedCharacterId();
    const auto& save = GlobalStatsManager::GetPlayerSave();
    std::vector<std::shared_ptr<RuntimeQuorin>> quorins;
    for (const auto& data : QuorinDataCollection::Collection()->Quorins()) {
        auto quorin = GlobalStatsManager::GetQuorin(data->Id());
        if (!quorin) continue;
        const bool listed = std::ranges::any_of(quorins, [&](const auto& q) { return q->QuorinId() == data->Id(); });
        // An id that the collection names twice is listed once. Unlike the weapon grid, this one
        // leaves out whatever is already on the loadout, with no exception for an equipped quorin.
        if (listed || save.HaveQuorinOnLoadout(character, data->Id()) || !quorin->IsUnlocked()) continue;
        quorins.push_back(std::move(quorin));
    }
    while (_quorinGridElements.size() < quorins.size()) {
        auto cell = Instantiate(_gundexQuorinDisplayElementModel, _gridContentHolder);
        cell->OnButtonPressed.AddListener(Bind(this, &PregameScreenLoadoutManager::OnQuorinSelected));
        _quorinGridElements.push_back(cell);
    }
    // The order comes from the ids and not from the collection.
    std::ranges::sort(quorins, {}, &RuntimeQuorin::QuorinId);
    for (size_t i = 0; i < quorins.size(); ++i) {
        _quorinGridElements[i]->Owner().SetActive(true);
        _quorinGridElements[i]->Owner().SetName(quorins[i]->Data()->Name());
        _quorinGridElements[i]->UpdateDisplay(quorins[i], false, false, 0);
    }
    ShowEmptyMessage(quorins.empty(), "NoQuorinsHere");
}

void PregameScreenLoadoutManager::ShowEmptyMessage(bool show, const char* textCode) {
    if (!_unlockElementsLocalizer) return;
    _unlockElementsLocalizer->Owner().SetActive(show);
    if (show) _unlockElementsLocalizer->SetTextCode(textCode);
}

void PregameScreenLoadoutManager::ChangeWeaponHighlight(const std::shared_ptr<RuntimeWeapon>& weapon) {
    for (const auto& cell : _gridElements) {
        if (!cell->Owner().IsActive()) continue;
        const auto& shown = cell->Weapon();
        // Compared by sheet id and not by pointer, so another object for the same weapon still
        // matches. A null weapon clears the highlight on the visible cells.
        cell->ShowHighlight(shown && weapon && shown->Sheet()->ID() == weapon->Sheet()->ID());
    }
}

void PregameScreenLoadoutManager::ChangeQuorinHighlight(const std::shared_ptr<RuntimeQuorin>& quorin) {
    for (const auto& cell : _quorinGridElements) {
        if (!cell->Owner().IsActive()) continue;
        const auto& shown = cell->Quorin();
        cell->ShowHighlight(shown && quorin && shown->QuorinId() == quorin->QuorinId());
    }
}

void PregameScreenLoadoutManager::OnWeaponSelected(const std::shared_ptr<RuntimeWeapon>& weapon) {
    StringSoundExtension::Play(Sound::Instance()->Confirm);
    if (!weapon) return;
    // Cleared before the message, so that a badge redrawn by a listener no longer counts this
    // weapon as new. A click without a weapon plays the sound and does nothing more.
    weapon->SetJustCrafted(false);
    RaiseMessage(MessageTypes::LoadoutWeaponSelected{weapon});
}

void PregameScreenLoadoutManager::OnQuorinSelected(const std::shared_ptr<RuntimeQuorin>& quorin) {
    StringSoundExtension::Play(Sound::Instance()->Confirm);
    if (!quorin) return;
    // As with weapons, the mark goes before the listeners hear of the choice.
    quorin->SetJustUnlocked(false);
    RaiseMessage(MessageTypes::LoadoutQuorinSelected{quorin});
}
