#pragma once

#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class Button;
class CanvasGroup;
class Image;
class Label;
class PlayerSave;
class PowerLevelBalance;

// One save of the shared catalogue, or the one loaded in the game: whose it is, a few figures, and what can be done
// with it. The catalogue screen answers its buttons.
class PlayerSaveSimpleView : public Component {
public:
    static void Describe(TypeInfo<PlayerSaveSimpleView>& type);

    using Save = std::shared_ptr<PlayerSave>;
    // Set by the catalogue screen.
    struct Actions {
        std::function<void(Save, std::string saveName, Ref<PlayerSaveSimpleView>)> OnUse;
        std::function<void(Save, std::string deviceName, std::string saveName, Ref<PlayerSaveSimpleView>)> OnDelete;
        std::function<void(Save, std::string deviceName, std::string saveName)> OnUpload;
        std::function<void(Save)> OnFix;
    };
    static Actions& Handlers();

    void Show(bool isCurrent, bool isMySave, const std::string& deviceName, const std::string& saveName, Save save);
    // For a save that cannot be read: it can only be deleted.
    void ShowCorrupt(const std::string& deviceName, const std::string& saveName);
    bool Matches(const std::string& deviceName, const std::string& saveName) const {
        return deviceName == _deviceName && saveName == _saveName;
    }
    void Block();
    void Blink();
    void ShowBackground(Color color);
    void DisableButtonsContainer();
    const std::string& SaveName() const { return _saveName; }
    const std::string& DeviceName() const { return _deviceName; }

private:
    void OnCreate() override;
    void ShowFigures(PlayerSave& save);

    Ref<Image> Background;
    Ref<Label> Name;
    Ref<SceneObject> IconsContainer;
    Ref<Label> Bounty, Runes, Allegiance, WeaponsCrafted, NextStage;
    Ref<CanvasGroup> Group;
    Ref<SceneObject> ButtonsContainer;
    Ref<Button> UseButton, DeleteButton, UploadButton, FixButton;
    Ref<SceneObject> UseContainer, DeleteContainer, UploadContainer, FixContainer;
    Save _save;
    std::string _deviceName, _saveName;
    Color _color = Color::White;
};
