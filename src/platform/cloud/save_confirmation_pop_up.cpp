/*
 * Shows which side of the conflict was picked, with its date and device, and waits for one of two
 * buttons. Setup stores the side, and Choose later sends it to the listeners of OnSaveSelected, so
 * Setup must come before each showing.
 */
#include "platform/cloud/save_confirmation_pop_up.h"

#include "engine/animation/animator.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "platform/cloud/save_conflict_container.h"
#include "progress/audio/sound.h"
#include "progress/save/player_save.h"
#include "utils/localization/labels/text_mesh_localizer.h"

REGISTER_TYPE(SaveConfirmationPopUp) {
    FIELD(_saveTypeTitleText);
    FIELD(_lastModifiedDateText);
    FIELD(_lastUsedDeviceText);
    FIELD(_chooseButton);
    FIELD(_chooseOtherButton);
    FIELD(_animator);
}

void SaveConfirmationPopUp::OnCreate() {
    _chooseButton->OnClick().AddListener(Bind(this, &SaveConfirmationPopUp::Choose));
    _chooseOtherButton->OnClick().AddListener(Bind(this, &SaveConfirmationPopUp::ChooseOther));
}

void SaveConfirmationPopUp::Setup(const PlayerSave& save, SaveType saveType) {
    _saveType = saveType;
    // Plays the animation but does not activate the object. Both buttons leave it inactive, so it
    // has to be made active again before another showing.
    _animator->Play("Show");
    RichTextExtentions::SetLocalizedText(_saveTypeTitleText, saveType == SaveType::Remote ? "cloud_save" : "local_save");
    _lastModifiedDateText->SetText(SaveConflictContainer::LastModifiedText(save));
    _lastUsedDeviceText->SetText(save.LastUsedDevice());
}

void SaveConfirmationPopUp::Choose() {
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    OnSaveSelected.Invoke(_saveType);
    Owner().SetActive(false);
}

void SaveConfirmationPopUp::ChooseOther() {
    StringSoundExtension::Play(Sound::Instance()->Close);
    // OnSaveSelected is not invoked, so its listeners hear nothing of a refusal.
    Owner().SetActive(false);
}
