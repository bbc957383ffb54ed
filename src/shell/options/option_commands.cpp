/*
 * Carries out option changes on the save. Most commands hold an old and a new value, so Execute
 * and Revert are the same write with a different argument.
 */
#include "shell/options/option_commands.h"

#include "engine/audio/audio.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "utils/localization/rosetta_stone.h"

namespace {

PlayerSave& Save() { return GlobalStatsManager::GetPlayerSave(); }

// The save takes the new culture before it is written, so the stored game already names it.
void SwitchCulture(const std::string& culture) {
    RosettaStone::LoadCulture(culture);
    Save().SetCurrentCulture(culture);
    GlobalStatsManager::SaveGame();
}

}  // namespace

LanguageChangeCommand::LanguageChangeCommand(std::string previousCulture, std::string newCulture)
    : _previousCulture(std::move(previousCulture)), _newCulture(std::move(newCulture)) {}

void LanguageChangeCommand::Execute() { SwitchCulture(_newCulture); }

void LanguageChangeCommand::Revert() { SwitchCulture(_previousCulture); }

void FPSLimitModeChangeCommand::Execute() { Save().SetFPSLimitType(_new); }

void FPSLimitModeChangeCommand::Revert() { Save().SetFPSLimitType(_previous); }

void ControlModeChangeCommand::Execute() { Save().SetJoystickType(_newJoystickType); }

void ControlModeChangeCommand::Revert() { Save().SetJoystickType(_previousJoystickType); }

VolumeChangeCommand::VolumeChangeCommand(float volumeDelta, EAudioType audioType)
    : _volumeDelta(volumeDelta), _busAdress(audioType == EAudioType::music ? Audio::MusicBus : Audio::SfxBus), _audioType(audioType) {}

// Works from the bus's present volume, so a revert keeps changes made in between: 0.5 raised by
// 0.1 is 0.6, and if it is then set to 0.8, reverting gives 0.7.
void VolumeChangeCommand::Shift(float delta) const {
    const float volume = Audio::BusVolume(_busAdress) + delta;
    Audio::SetBusVolume(_busAdress, volume);
    _audioType == EAudioType::music ? Save().SetMusicVolume(volume) : Save().SetSfxVolume(volume);
}
