#pragma once

#include <string>
#include <string_view>

#include "engine/core/named_enum.h"
#include "progress/save/setting_types.h"
#include "shell/options/invoker.h"

NAMED_ENUM(EAudioType, music, sfx);

// Loads a culture. Unlike the other commands it saves the game at once, also when it is reverted.
class LanguageChangeCommand : public ICommand {
public:
    LanguageChangeCommand(std::string previousCulture, std::string newCulture);
    void Execute() override;
    void Revert() override;

private:
    std::string _previousCulture;
    std::string _newCulture;
};

// Stores and applies a frame-rate limit.
class FPSLimitModeChangeCommand : public ICommand {
public:
    FPSLimitModeChangeCommand(EFPSLimitType previous, EFPSLimitType next) : _previous(previous), _new(next) {}
    void Execute() override;
    void Revert() override;

private:
    EFPSLimitType _previous;
    EFPSLimitType _new;
};

// Stores which on-screen stick is used.
class ControlModeChangeCommand : public ICommand {
public:
    ControlModeChangeCommand(EJoystickType previous, EJoystickType next)
        : _previousJoystickType(previous), _newJoystickType(next) {}
    void Execute() override;
    void Revert() override;

private:
    EJoystickType _previousJoystickType;
    EJoystickType _newJoystickType;
};

// Turns a bus up or down by a step, and notes the new volume in the save.
class VolumeChangeCommand : public ICommand {
public:
    VolumeChangeCommand(float volumeDelta, EAudioType audioType);
    void Execute() override { Shift(_volumeDelta); }
    void Revert() override { Shift(-_volumeDelta); }

private:
    void Shift(float delta) const;

    float _volumeDelta;
    std::string_view _busAdress;
    EAudioType _audioType;
};
