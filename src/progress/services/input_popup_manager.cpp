/*
 * Asks the player for a name and passes it to the caller's callback. Show fills the dialog and
 * stores the callback with the names in use; the ok handler then checks the input and either
 * refuses it, asks about a conflict through PopupManager, or calls back at once. One dialog serves
 * all callers, so a new Show replaces the names and callback of the one before.
 */
#include "progress/services/input_popup_manager.h"

#include "engine/reflection/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/text/utf8.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/label.h"
#include "progress/helpers/list_search.h"
#include "progress/services/popup_manager.h"
#include "progress/services/strings.h"

REGISTER_TYPE(InputPopupManager) {
    BASE(SingletonResourceComponent<InputPopupManager>);
    FIELD(InputField);
    FIELD(Container);
    FIELD(OkButton);
    FIELD(CancelButton);
    FIELD(OkText);
    FIELD(CancelText);
    FIELD(Title);
    FIELD(Description);
}

void InputPopupManager::SubSetup() {
    Container->SetActive(false);
    OkButton->OnClick().AddListener(Bind(this, &InputPopupManager::Handle_Ok));
    CancelButton->OnClick().AddListener(Bind(this, &InputPopupManager::Handle_Cancel));
}

void InputPopupManager::Show(const std::string& originalName, std::vector<std::string> existingNames,
                             const std::string& title, const std::string& description, Action<std::string> onOk) {
    InputField->SetText(originalName);
    _existingNames = std::move(existingNames);
    _onOk = std::move(onOk);
    Title->SetText(title);
    Description->SetText(description);
    OkText->SetText("Ok");
    CancelText->SetText("Cancel");
    Container->SetActive(true);
}

void InputPopupManager::Handle_Ok() {
    // The dialog closes before the name is checked. After a blank name or a declined conflict it
    // stays closed, and the caller must call Show again for another try.
    Container->SetActive(false);
    const std::string name = InputField->Text();
    // Trimming serves this test only: " Bob " passes and reaches the callback with its spaces.
    if (Trim(name).empty()) {
        PopupManager::Instance()->ShowComplex(
            {.title = "Invalid Name!", .description = "Name cannot be empty!", .okKey = Strings::OK_CONFIRM});
    } else if (ListSearch::Contains(_existingNames, name)) {
        PopupManager::Instance()->ShowComplex({.title = "Conflict!",
                                               .description = "Name already exists. Override?",
                                               .okKey = Strings::OK_CONFIRM,
                                               .cancelKey = Strings::CANCEL_CONFIRM,
                                               .isSingleButton = false,
                                               .onOk = [onOk = _onOk, name] { onOk(name); }});
    } else {
        _onOk(name);
    }
}

// The callback is not called, so the caller is not told of a cancel.
void InputPopupManager::Handle_Cancel() { Container->SetActive(false); }
