/*
 * Drives the shared confirmation popup. Show and ShowComplex turn their text codes into texts and
 * both end in ShowRaw, which fills the labels, stores the callbacks and lays out the buttons. The
 * two handlers then play a sound, close the popup and call the stored callback. Only the latest
 * call's callbacks are held, so a popup that is replaced while open never answers its first
 * caller.
 */
#include "progress/services/popup_manager.h"

#include "engine/animation/animator.h"
#include "engine/reflection/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "progress/audio/sound.h"
#include "progress/services/strings.h"
#include "utils/localization/rosetta_stone.h"

namespace {

std::string GetComplex(const std::string& raw, const std::string& key) {
    // With title "FIX SAVE" and no titleKey the title appears as written; a given code is looked
    // up and the raw text ignored.
    return key.empty() ? raw : RosettaStone::Interpret(key);
}

}  // namespace

REGISTER_TYPE(PopupManager) {
    BASE(SingletonResourceComponent<PopupManager>);
    FIELD(Container);
    FIELD(OkButton);
    FIELD(CancelButton);
    FIELD(OkText);
    FIELD(CancelText);
    FIELD(Title);
    FIELD(Description);
    FIELD(Animator);
}

void PopupManager::SubSetup() {
    Container->SetActive(false);
    // The positions are noted once, before ShowRaw first moves the ok button; read later, they
    // could be those of a single-button layout.
    _okOriginalPosition = RectTransform::Of(OkButton->Owner())->AnchoredPosition();
    _cancelOriginalPosition = RectTransform::Of(CancelButton->Owner())->AnchoredPosition();
    OkButton->OnClick().AddListener(Bind(this, &PopupManager::Handle_Ok));
    CancelButton->OnClick().AddListener(Bind(this, &PopupManager::Handle_Cancel));
}

void PopupManager::ShowRaw(const std::string& title, const std::string& description, const std::string& ok,
                           const std::string& cancel, bool isSingleButton, Action<> onOk, Action<> onCancel,
                           const std::string& audioPath, bool canPlayAnimation) {
    Title->SetText(title);
    Description->SetText(description);
    OkText->SetText(ok);
    CancelText->SetText(cancel);
    _onOk = std::move(onOk);
    _onCancel = std::move(onCancel);
    _audioPath = audioPath;

    Container->SetActive(true);
    if (canPlayAnimation) Animator->Play("Show");
    OkButton->Owner().SetActive(true);
    CancelButton->Owner().SetActive(!isSingleButton);
    // A single ok button goes to x 0 and keeps its height: from (-120, -80) to (0, -80). Every
    // call sets the position anew, so a popup with two buttons gets the original one back.
    RectTransform::Of(OkButton->Owner())
        ->SetAnchoredPosition({isSingleButton ? 0 : _okOriginalPosition.x, _okOriginalPosition.y});
    RectTransform::Of(CancelButton->Owner())->SetAnchoredPosition(_cancelOriginalPosition);
}

void PopupManager::Show(const std::string& titleKey, const std::string& descriptionKey, const std::string& okKey,
                        const std::string& cancelKey, bool isSingleButton, Action<> onOk, Action<> onCancel,
                        bool playAnimation) {
    ShowRaw(RosettaStone::Interpret(titleKey), RosettaStone::Interpret(descriptionKey),
            RosettaStone::Interpret(okKey.empty() ? Strings::OK_CONFIRM : okKey),
            RosettaStone::Interpret(cancelKey.empty() ? Strings::CANCEL_CONFIRM : cancelKey), isSingleButton,
            std::move(onOk), std::move(onCancel), "", playAnimation);
}

void PopupManager::ShowComplex(const PopupContent& content) {
    // Unlike Show, this has no default for the buttons: with neither ok nor okKey the button's
    // text is empty. Leaving out the cancel text does no harm while isSingleButton hides that
    // button.
    ShowRaw(GetComplex(content.title, content.titleKey), GetComplex(content.description, content.descriptionKey),
            GetComplex(content.ok, content.okKey), GetComplex(content.cancel, content.cancelKey),
            content.isSingleButton, content.onOk, content.onCancel, content.audioPath);
}

void PopupManager::Handle_Ok() {
    StringSoundExtension::Play(_audioPath.empty() ? Sound::Instance()->ClickOnButton : _audioPath);
    // Closed before the callback runs, so that a callback which opens this popup again does not
    // have it hidden straight after.
    Container->SetActive(false);
    _onOk();
}

void PopupManager::Handle_Cancel() {
    // The popup's own audioPath is for the ok button; cancelling keeps its common sound.
    StringSoundExtension::Play(Sound::Instance()->Cancel);
    Container->SetActive(false);
    _onCancel();
}
