#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "progress/helpers/wired_events.h"

class Button;
class CanvasGroup;
class Image;
class Label;
class NotificatioController;
class RuntimeQuorin;
class Slider;
class Sprite;

// The cell of one Quorin (the template quorins/cell): its picture, its rank and, when asked for, its experience.
class QuorinLoadoutSelectionElement : public Component {
public:
    static void Describe(TypeInfo<QuorinLoadoutSelectionElement>& type);

    // Without a Quorin the cell is an empty slot. The bar fills by `gainedExperience`, which the Quorin already has.
    void UpdateDisplay(std::shared_ptr<RuntimeQuorin> quorin, bool showSlotIcon, bool showExperience,
                       int gainedExperience);
    // As in the codex: a locked Quorin as a silhouette, and the badge while it can rank up or is new.
    void UpdateDisplayOnGundex(std::shared_ptr<RuntimeQuorin> quorin);
    // As a slot of the character card: the badge also while the slot is empty and a found Quorin is not worn.
    void UpdateDisplayOnPreGame(std::shared_ptr<RuntimeQuorin> quorin, int index, bool showSlotIcon,
                                bool showExperience, int gainedExperience);
    void ShowHighlight(bool show);
    void Hide();
    void ShowOnPreGame();
    void ShowOnGundex();
    void GeneralShow();
    void SetCurrentXp(int gained);
    void SetNextUpgradableLevel();
    void UpdateNotificationGundex();
    void UpdateNotificationPreGame(bool emptySlot);
    static bool HasQuorinUnlocked();
    static bool HasJustUnlockedQuorin();

    const std::shared_ptr<RuntimeQuorin>& Quorin() const { return _quorin; }
    Ref<Button> GetButton() const { return _button; }

    WiredEventQuorin OnButtonPressed;

private:
    void OnCreate() override;
    void OnClick();
    void ShowContents(bool showSlotIcon, bool showExperience, int gainedExperience);

    Ref<Image> _slotIcon;
    Ref<Image> _quorinIcon;
    Ref<NotificatioController> _notification;
    Ref<Image> _background;
    Ref<Button> _button;
    Ref<Image> _border;
    Ref<Image> _levelIcon;
    Ref<Slider> _quorinUpgradeSlider;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Label> _quorinMaxText;
    Color _quorinColor;
    Ref<Image> _fillImage;
    Ref<Sprite> _fillUpgrade;
    Ref<Sprite> _fillMax;
    Ref<SceneObject> _highlight;

    std::shared_ptr<RuntimeQuorin> _quorin;
    bool _isGundex = false;
};
