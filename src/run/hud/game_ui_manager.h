#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "utils/localization/labels/label_localizer.h"

class Button;
class CanvasGroup;
class DynamicVirtualAnalogStick;
class EvasionController;
class FixedVirtualAnalogStick;
class GameplayDebugWindowController;
class HealthDisplay;
class Image;
class InteractablesManager;
class Label;
class PointerTrigger;
class Sprite;
class TextMeshLocalizer;

// The root of a run's HUD. It ties the sticks and action buttons to the player, and shows the evasion's cooldown, how
// dangerous the stage is and, in a Quorin dungeon, the floor. It hides itself when the run ends.
//
// It fits the input in use: after a key or gamepad press only what informs shows, small at the edges, with the keys
// to press; the first touch or click in the field brings the stick and the action buttons back. It tells the camera
// what it covers, so that what matters is not fought under it.
class GameUIManager : public Component, public ILocalizable {
public:
    static void Describe(TypeInfo<GameUIManager>& type);

    // The first character given is the player, whom the HUD shows. Any later one, such as a team-up clone, only follows
    // the same controls.
    void SetPlayer(Ref<SceneObject> player);

    void Hide();
    void Show();
    void DisplayInteractionButton();
    void HideInteractionButton();
    // Between an interact button in the fire button's place and one beside it.
    void ChangeDisplayMode();
    // Shows the stick that the save asks for.
    void ChangeVirtualAnalogStickMode();
    void PressEvasion();
    void Relocalize() override {
        UpdateDangerLabel();
        ShowKeys();
    }

    bool ShowsTouchControls() const { return _showsTouchControls; }

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void BindControls(SceneObject& character);
    void FitToInput();
    void ShowTouchControls(bool shown);
    void ShowControlsInUse();
    void ShowKeys();
    bool IsFieldPressed() const;
    void UpdateInteractionButtons();
    void UpdateChangeWeaponButton();
    void UpdateDangerLabel();
    void ShowFloor(int sectionIndex);
    void AnimateFloorCount(int sectionIndex);

    Ref<InteractablesManager> _interactionManager;
    Ref<GameplayDebugWindowController> _debugWindow;
    Ref<DynamicVirtualAnalogStick> _dynamicVirtualAnalogStick;
    Ref<FixedVirtualAnalogStick> _fixedVirtualAnalogStick;
    Ref<PointerTrigger> _shotButton;
    Ref<PointerTrigger> _interactButtonB;
    Ref<PointerTrigger> _changeWeaponbutton;
    Ref<PointerTrigger> _evasionButton;
    Ref<SceneObject> _interactButtonA;
    Ref<CanvasGroup> _mainGroup;
    Ref<HealthDisplay> _healthDisplay;

    Ref<Image> _evasionCooldownIndicator;
    Ref<Image> _evasionSprite;
    Ref<EvasionController> _evasionController;
    Ref<Sprite> _evasionActiveSprite;
    Ref<Sprite> _evasionCooldownSprite;

    Ref<Button> toggleInteractionMode;
    bool displayInteractionA = true;
    bool _displayingInteraction = false;

    Ref<Image> _difficultyBG;
    Ref<Image> _difficultyIcon;
    Ref<Label> _dangerText;

    Ref<SceneObject> _floorCountBG;
    Ref<SceneObject> _floorCountPanel;
    Ref<TextMeshLocalizer> _floorCountText;

    bool _isInitialized = false;

    // Shown only with the touch controls, and the panel shown in their place.
    std::vector<Ref<SceneObject>> _touchControls;
    Ref<SceneObject> _keysPanel;
    Ref<SceneObject> _keysSwap;
    Ref<Image> _keysEvasionCooldown;
    Ref<Label> _evadeKey;
    Ref<Label> _swapKey;
    bool _showsTouchControls = false;
    EInputDevice _keysShownFor = EInputDevice::None;
};
