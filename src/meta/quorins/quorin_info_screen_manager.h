/*
 * Declares a menu page that keeps one Quorin and draws all its widgets from it. Enter and
 * DisableScreen are what the menu calls, EnableScreen sets the Quorin, and UpdateData with its
 * helpers redraws the page. The button and blink handlers are bound in OnCreate. The widget
 * references are filled through the registered fields, so a new one needs its entry there too.
 */
#pragma once

#include <memory>
#include <vector>

#include "shell/menu/menu_screen_base.h"

class AllegianceBarTooltip;
class GundexScreenManager;
class Animator;
class Button;
class Image;
class Label;
class NotificatioController;
class QuorinUpgradeAnimationEvent;
class RuntimeQuorin;
class Slider;
class Sprite;
class TextMeshLocalizer;

// The page of one Quorin, opened from the codex: what it does at its rank, how far it is from the next, and the
// rank-up itself, which earns allegiance.
class QuorinInfoScreenManager : public MenuScreenBase {
public:
    static void Describe(TypeInfo<QuorinInfoScreenManager>& type);

    void Enter(const MenuVisit& visit) override;
    void EnableScreen(std::shared_ptr<RuntimeQuorin> quorin);
    void DisableScreen() override;

    void UpdateData();
    void ShowStarsAsRank(int rank);
    void SetCurrentXp();
    void SetNextUpgradableLevel();
    void UpdateQuorinScreen(int allegiance, float wait);

    void OnUpgradeButtonPressed();
    void OnReturnButtonPressed();
    void HelpClick();
    void ClosePopup();
    void OnStartBlink();
    void OnEndBlink();

    const std::shared_ptr<RuntimeQuorin>& SelectedQuorin() const { return _selectedQuorin; }
    const std::vector<Ref<Image>>& RankStars() const { return _rankStars; }

private:
    void OnCreate() override;

    // Null until EnableScreen first gets a Quorin, and kept after the screen is turned off.
    // Sharing ownership keeps the Quorin alive while the page refers to it.
    std::shared_ptr<RuntimeQuorin> _selectedQuorin;
    Ref<Image> _quorinIcon;
    // The localizers are given text codes, while the plain labels below are given text or go
    // through RichTextExtentions.
    Ref<TextMeshLocalizer> _quorinNameText;
    Ref<TextMeshLocalizer> _quorinDescriptionText;
    Ref<Label> _quorinStatsText;
    Ref<Label> _velmarPtsText;
    Ref<Label> _quorinMaxText;
    Ref<Slider> _quorinUpgradeSlider;
    std::vector<Ref<Image>> _rankStars;
    Ref<Button> _upgradeButton;
    Ref<TextMeshLocalizer> _upgradeButtonText;
    Ref<NotificatioController> _upgradeNotification;
    Ref<Image> _fillImage;
    // The fill while there are ranks left to earn; _fillMax replaces it once the Quorin is fully
    // upgraded.
    Ref<Sprite> _fillUpgrade;
    Ref<Sprite> _fillMax;
    Ref<Animator> _quorinAnimator;
    Ref<Image> _clickBlocker;
    Ref<SceneObject> _quorinUpgradeContainer;
    Ref<Button> _returnButton;
    Ref<Button> _helpButton;
    Ref<SceneObject> _helpPopup;
    Ref<Button> _closePopupButton;
    float _upgradeAnimation = 0.5f;
    Ref<QuorinUpgradeAnimationEvent> animationEvent;
    // May be unset; the rank-up then skips refreshing the codex.
    Ref<GundexScreenManager> _gundexScreen;
    Ref<AllegianceBarTooltip> _allegianceBarTooltip;

    // Set at each Enter and never quorinInfo, so the return button cannot lead back to this page.
    EMenuScreen _returnTo = EMenuScreen::gundex;
};
