#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "progress/services/singleton_resource_component.h"

class Animator;
class Button;
class Label;
class SceneObject;

// What a popup says and does. Each text is given either as it stands or by its text code; the code wins.
struct PopupContent {
    std::string title{}, titleKey{};
    std::string description{}, descriptionKey{};
    std::string ok{}, okKey{};
    std::string cancel{}, cancelKey{};
    bool isSingleButton = true;
    std::string audioPath{};  // Played by the ok button in place of the click.
    Action<> onOk{}, onCancel{};
};

// The game's one confirmation popup: a title, a text, and one or two buttons. Showing it again while it is open
// replaces what it says and whom it answers.
//
//     PopupManager::Instance()->ShowComplex({.titleKey = Strings::CONFIRM_PURCHASE, .description = offer, ...});
class PopupManager : public SingletonResourceComponent<PopupManager> {
public:
    static void Describe(TypeInfo<PopupManager>& type);

    // With texts as they stand.
    void ShowRaw(const std::string& title, const std::string& description, const std::string& ok,
                 const std::string& cancel, bool isSingleButton = true, Action<> onOk = {}, Action<> onCancel = {},
                 const std::string& audioPath = "", bool canPlayAnimation = true);
    // With text codes. Empty button codes stand for "OK" and "Cancel".
    void Show(const std::string& titleKey, const std::string& descriptionKey, const std::string& okKey = "",
              const std::string& cancelKey = "", bool isSingleButton = true, Action<> onOk = {}, Action<> onCancel = {},
              bool playAnimation = true);
    void ShowComplex(const PopupContent& content);

private:
    void SubSetup() override;
    void Handle_Ok();
    void Handle_Cancel();

    Ref<SceneObject> Container;
    Ref<Button> OkButton;
    Ref<Button> CancelButton;
    Ref<Label> OkText;
    Ref<Label> CancelText;
    Ref<Label> Title;
    Ref<Label> Description;
    Ref<::Animator> Animator;

    Vec2 _okOriginalPosition{0, 0};
    Vec2 _cancelOriginalPosition{0, 0};
    Action<> _onOk;
    Action<> _onCancel;
    std::string _audioPath;
};
