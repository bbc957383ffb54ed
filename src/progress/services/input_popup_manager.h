#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "progress/services/singleton_resource_component.h"

class Button;
class Label;
class SceneObject;
class TextInput;

// A popup that asks for a name. It refuses a blank one, and asks again before taking one that is in use.
class InputPopupManager : public SingletonResourceComponent<InputPopupManager> {
public:
    static void Describe(TypeInfo<InputPopupManager>& type);

    void Show(const std::string& originalName, std::vector<std::string> existingNames, const std::string& title,
              const std::string& description, Action<std::string> onOk);

private:
    void SubSetup() override;
    void Handle_Ok();
    void Handle_Cancel();

    Ref<TextInput> InputField;
    Ref<SceneObject> Container;
    Ref<Button> OkButton;
    Ref<Button> CancelButton;
    Ref<Label> OkText;
    Ref<Label> CancelText;
    Ref<Label> Title;
    Ref<Label> Description;

    Action<std::string> _onOk;
    std::vector<std::string> _existingNames;
};
