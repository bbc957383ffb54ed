/*
 * Fills one side of the conflict screen from a decoded save and reports when that side is chosen.
 * Setup keeps the save, prepares it and then writes the labels, with the totals taken partly from
 * the game's collections and partly from the save itself. Choose hands the same save object, with
 * its side, to the listeners of OnSaveSelected.
 */
#include "platform/cloud/save_conflict_container.h"

#include "utils/localization/rosetta_stone.h"

#include <algorithm>

#include "engine/reflection/describe.h"
#include "engine/text/format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "progress/audio/sound.h"
#include "progress/hub/collections_cache.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/save/player_save.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_sheet.h"
#include "utils/localization/rosetta_stone.h"

namespace {
std::string Share(size_t part, size_t whole) { return fmt::format("{}/{}", part, whole); }
}  // namespace

REGISTER_TYPE(SaveConflictContainer) {
    FIELD(_lastModifiedDateText);
    FIELD(_lastUsedDeviceText);
    FIELD(_allegianceLevelText);
    FIELD(_allegianceProgressText);
    FIELD(_allegianceProgressSlider);
    FIELD(_quorinsProgressText);
    FIELD(_weaponsProgressText);
    FIELD(_stagesProgressText);
    FIELD(_chooseButton);
}

std::string SaveConflictContainer::LastModifiedText(const PlayerSave& save) {
    // An unknown culture falls back on English.
    return save.LastModifiedDate().ToString("f", RosettaStone::CultureTag(save.SelectedCultureName()));
}

void SaveConflictContainer::OnCreate() {
    _chooseButton->OnClick().AddListener(Bind(this, &SaveConflictContainer::Choose));
}

void SaveConflictContainer::Setup(std::shared_ptr<PlayerSave> save, SaveType saveType) {
    _playerSave = std::move(save);
    _saveType = saveType;
    // The save must not be null. Both calls come before any label is filled, because the figures
    // below are read from the prepared save. They work on the shared object itself, so listeners
    // later receive it in this state.
    _playerSave->OnLoad();
    _playerSave->Fix(nullptr);

    _lastModifiedDateText->SetText(LastModifiedText(*_playerSave));
    _lastUsedDeviceText->SetText(_playerSave->LastUsedDevice());
    ShowAllegiance();
    ShowCollections();
}

void SaveConflictContainer::ShowAllegiance() {
    const int allegiance = _playerSave->AllegianceOrZero();
    const int rank = GlobalStatsManager::GetPowerLevel(allegiance);
    int start = 0, end = 0;
    // Also fills `start` and `end`, the bounds of the rank, so it must run before the progress
    // text uses them. With bounds of 100 and 250 that text ends in "/ 150".
    _allegianceProgressSlider->SetValue(GlobalStatsManager::GetAllegianceRankRatio(rank, allegiance, start, end));
    // Ranks count from zero, so rank 0 is shown as 1.
    _allegianceLevelText->SetText(Format("{0}", rank + 1));
    _allegianceProgressText->SetText(
        Format("{0} / {1}", GlobalStatsManager::GetProportionalAllegianceValue(rank, allegiance), end - start));
}

void SaveConflictContainer::ShowCollections() {
    // The total comes from the game's collection and not from the save, so both sides of the
    // screen are measured against the same number.
    _quorinsProgressText->SetText(
        Share(std::ranges::count_if(_playerSave->RuntimeQuorins(), &RuntimeQuorin::IsUnlocked),
              CollectionsCache::GetQuorinDataCollection()->Quorins().size()));
    _weaponsProgressText->SetText(Share(std::ranges::count_if(_playerSave->RuntimeWeapons(), &RuntimeWeapon::Crafted),
                                        CollectionsCache::GetWeaponSheetCollection()->Weapons().size()));
    size_t stages = 0;
    // Adds up the stages of each difficulty in the save: lists of 10 and 12 give a total of 22.
    for (const StageUnlockData& difficulty : _playerSave->StagesUnlocked()) stages += difficulty.StageUnlocks->size();
    _stagesProgressText->SetText(Share(_playerSave->GetStagesUnlockedCountByCurrentDifficulty(), stages));
}

void SaveConflictContainer::Choose() {
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    OnSaveSelected.Invoke(_playerSave, _saveType);
}
