#pragma once

#include <vector>

#include "engine/scene/component.h"

class AllegianceRequirementTooltip;
class Button;
class CanvasGroup;
class LevelScreenController;
class LevelSelectButton;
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

private:
    class FeatureButton;

    void OnStart() override;
    FeatureButton Patrols() const;
    FeatureButton QuorinDungeons() const;

    Ref<Button> _patrolButton;
    bool _hasDungeons = false;
    Ref<Button> _quorinDungonButton;
    Ref<SceneObject> _quorinDungonScreen;
    Ref<SceneObject> _patrolLock;
    Ref<SceneObject> _quorinDungeonsLock;
    std::vector<Ref<LevelSelectButton>> _levelButtons;  // In the order of the stages.
    Ref<TextMeshLocalizer> _areaNameLocalizer;
    Ref<Button> _nextMap;  // May be absent.
    Ref<AllegianceRequirementTooltip> _tooltip;
    Ref<LevelScreenController> _levelScreen;
    std::vector<Ref<CanvasGroup>> _connections;  // The first leads to the second stage.
};
