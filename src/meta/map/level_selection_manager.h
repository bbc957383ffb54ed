#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/scene/component.h"

class AllegianceRequirementTooltip;
class Button;
class CanvasGroup;
class Image;
class LevelScreenController;
class LevelSelectButton;
class NotificatioController;
class PatrolsScreen;
class TextMeshLocalizer;

// The buttons of one area's map: its stages and the paths between them, its patrols, its Quorin dungeons and the way
// on to the next area. It always speaks of the selected area.
class LevelSelectionManager : public Component {
public:
    static void Describe(TypeInfo<LevelSelectionManager>& type);

    const std::vector<Ref<LevelSelectButton>>& LevelButtons() const { return _levelButtons; }
    const std::vector<Ref<CanvasGroup>>& Connections() const { return _connections; }

    // Brings every button up to date with the save.
    void EnableScreen();

    void OnLevelButtonPressed(int level);
    void OnPatrolClicked();
    void OnQuorinDungeonButtonPressed();
    void OnNextMapButtonPressed();

    // A lock follows the unlock animation, not the rank.
    void CheckLockPatrols();
    void CheckLockQuorinDungeons();
    // These light the badge of a feature that is available.
    void UpdatePatrolsNotification();
    void UpdateQuorinDungeonsNotification();

    // For the onboarding, which plays the animations.
    bool CanPlayUnlockPatrolsAnimation() const;
    bool CanPlayUnlockQuorinDungeonsAnimation() const;
    Routine AnimatePatrolsButtonUnlock();
    Routine AnimateQuorinDungeonsButtonUnlock();

    // The faces and badges of the two feature buttons, found on first use. Each face gets a material of its own, so
    // that its flash lights nothing else.
    Ref<Image> PatrolImage();
    Ref<NotificatioController> PatrolNotification();
    Ref<Material> PatrolMaterial();
    Ref<Image> QuorinDungeonImage();
    Ref<NotificatioController> QuorinDungeonsNotification();
    Ref<Material> QuorinDungeonsMaterial();

private:
    struct FeatureButton;

    void OnCreate() override;
    void MarkNewestStage() const;
    FeatureButton Patrols();
    FeatureButton QuorinDungeons();
    static void CheckLock(const FeatureButton& feature);
    static Routine AnimateUnlock(FeatureButton feature);
    static void PopUpBadge(const FeatureButton& feature, bool isAvailable);

    Ref<Button> _patrolButton;
    bool _hasDungeons = false;
    Ref<Button> _quorinDungonButton;
    Ref<SceneObject> _quorinDungonScreen;
    Ref<SceneObject> _patrolLock;
    Ref<SceneObject> _quorinDungeonsLock;
    std::vector<Ref<LevelSelectButton>> _levelButtons;  // In the order of the stages.
    Ref<TextMeshLocalizer> _areaNameLocalizer;
    Ref<Button> _nextMap;  // May be absent.
    Ref<PatrolsScreen> _patrolsScreen;
    Ref<AllegianceRequirementTooltip> _tooltip;
    Ref<LevelScreenController> _levelScreen;
    std::vector<Ref<CanvasGroup>> _connections;  // The first leads to the second stage.

    Ref<Image> _patrolImage;
    Ref<NotificatioController> _patrolNotification;
    std::unique_ptr<Material> _patrolMaterial;
    Ref<Image> _quorinDungeonsImage;
    Ref<NotificatioController> _quorinDungeonsNotification;
    std::unique_ptr<Material> _quorinDungeonsMaterial;
};
