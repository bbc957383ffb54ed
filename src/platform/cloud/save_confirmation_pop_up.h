#pragma once

#include "engine/core/wired_event.h"
#include "engine/scene/component.h"
#include "platform/cloud/save_type.h"

class Animator;
class Button;
class Label;
class PlayerSave;

// Asks once more before one side of a conflict is kept, since the other is then lost for good.
class SaveConfirmationPopUp : public Component {
public:
    static void Describe(TypeInfo<SaveConfirmationPopUp>& type);

    void Setup(const PlayerSave& save, SaveType saveType);

    WiredEvent<SaveType> OnSaveSelected;

private:
    void OnCreate() override;
    void Choose();
    void ChooseOther();

    Ref<Label> _saveTypeTitleText;
    Ref<Label> _lastModifiedDateText;
    Ref<Label> _lastUsedDeviceText;
    Ref<Button> _chooseButton;
    Ref<Button> _chooseOtherButton;
    Ref<Animator> _animator;

    SaveType _saveType = SaveType::Local;
};
