#pragma once

#include <memory>
#include <string>

#include "engine/core/wired_event.h"
#include "engine/scene/component.h"
#include "platform/cloud/save_type.h"

class Button;
class Label;
class PlayerSave;
class Slider;

// One side of the conflict screen: when and where a save was last played, how far it has come, and a button to keep it.
class SaveConflictContainer : public Component {
public:
    static void Describe(TypeInfo<SaveConflictContainer>& type);
    // When the save was last written, as its own culture writes dates.
    static std::string LastModifiedText(const PlayerSave& save);

    // Takes a save as it was decoded, and repairs it in order to read it.
    void Setup(std::shared_ptr<PlayerSave> save, SaveType saveType);

    WiredEvent<std::shared_ptr<PlayerSave>, SaveType> OnSaveSelected;

private:
    void OnCreate() override;
    void ShowAllegiance();
    void ShowCollections();
    void Choose();

    Ref<Label> _lastModifiedDateText;
    Ref<Label> _lastUsedDeviceText;
    Ref<Label> _allegianceLevelText;
    Ref<Label> _allegianceProgressText;
    Ref<Slider> _allegianceProgressSlider;
    Ref<Label> _quorinsProgressText;
    Ref<Label> _weaponsProgressText;
    Ref<Label> _stagesProgressText;
    Ref<Button> _chooseButton;

    std::shared_ptr<PlayerSave> _playerSave;
    SaveType _saveType = SaveType::Local;
};
