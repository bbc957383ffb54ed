#pragma once

#include <string>

#include "engine/scene/component.h"
#include "events/conditional_events_collection.h"
#include "shell/menu/menu_screen.h"

class Button;
class Camera;
class LockedHint;
class Material;
class NotificatioController;
struct Refreshable;

// The hub: the screen that the menu opens on. Its buttons lead to the other screens and carry badges, which it keeps
// current. At its start it also hands out the characters that progress alone unlocks.
class MainScreenManager : public Component {
public:
    static void Describe(TypeInfo<MainScreenManager>& type);

    void EnableScreen();
    void DisableScreen();

    void LevelSelectionPressed();
    // Announces the selected stage first.
    void FinalBossButtonPressed();

    void CheckGundexNotification();
    void CheckDailyQuestScreenNotification();
    // The Velmar rank that opens the current Quorin dungeon, which its onboarding tutorial names.
    static std::string DungeonOnboardingRank();
    void CheckMarketNotification();

    // The market and the quests open on screen only by these animations, which the onboarding plays.
    bool CanPlayUnlockMarketAnimation() const;
    bool CanPlayUnlockDailyQuestsAnimation() const;
    Routine AnimateMarketButton();
    Routine AnimateDailyQuestsButton();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

    void MarketButtonPressed();
    void GundexButtonPressed();
    void OptionsButtonPressed() { GoTo(EMenuScreen::options); }
    void CharacterButtonPressed() { GoTo(EMenuScreen::character); }
    void InventoryButtonPressed() { GoTo(EMenuScreen::inventory); }
    void DailyQuestsButtonPressed();
    // A press on a button that is not open yet says which win opens it.
    void SayWhenItOpens(Ref<LockedHint> hint, int openingStage);
    void GoTo(EMenuScreen screen);
    static void RaiseChangeScreenMessage(EMenuScreen screen);

    void UpdateButtons();
    void OnRefresh(const Refreshable& refreshable);
    Routine AnimateButton(Ref<Button> button, Ref<SceneObject> pivot);
    static void UnlockCharacters();
    // The tutorials that the hub asks for when it starts, for what the player can do now.
    void QueueOnboardingTutorials();
    void CheckDLC02OnboardingTutorial();

    std::string _marketId;
    std::string _dailyQuestsId;
    Ref<Camera> _camera;
    Color _backgroundColor;
    Ref<Button> _marketButton;
    Ref<SceneObject> _marketButtonPivot;
    Ref<SceneObject> _dailyQuestsButtonPivot;
    Ref<Button> _gundexButton;
    Ref<Button> _optionsButton;
    Ref<Button> _inventoryButton;
    Ref<Button> _dailyQuestsButton;
    Ref<Button> _charsButton;
    Ref<NotificatioController> _gundexNotification;
    Ref<NotificatioController> _dailyQuestNotification;
    Ref<NotificatioController> _marketNotification;
    Ref<Material> _unlockMaterial;
    Ref<LockedHint> _marketLockedHint;
    Ref<LockedHint> _dailyQuestsLockedHint;

    ConditionalEventsCollection _validator;
};
