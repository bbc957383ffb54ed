#pragma once

#include <string>
#include <vector>

#include "engine/system/time_span.h"
#include "events/conditional_events_collection.h"
#include "meta/quests/quest_types.h"
#include "shell/menu/menu_screen_base.h"

class Animator;
class Button;
class Image;
class Label;
class MainQuestData;
class QuestButton;
class QuestScreenResizer;
class QuestSelectionButton;
class RunesTooltip;
class Scrollbar;
class TextMeshLocalizer;
class ToggleGroup;
struct Refreshable;

// The quests screen: a tab of today's daily quests and one of the open main quests, each a row that is claimed with a
// tap once it is done. A claim grants the reward, saves, and sends the runes flying to the header; a main quest with
// further steps folds back open on the next one. A countdown tells when the next day's quests come.
class QuestsScreen : public MenuScreenBase {
public:
    static void Describe(TypeInfo<QuestsScreen>& type);

    // While the screen shows.
    static bool IsOpened();

    void Enter(const MenuVisit&) override { EnableScreen(); }
    void EnableScreen();
    void DisableScreen() override;

    void OnCurrentQuestTypeChanged(QuestType type);
    void UpdateScreen(const Refreshable& refreshable);
    void UpdateTick(const Refreshable& refreshable, TimeSpan left);
    void CreateQuests();
    void CreateDailyQuests();
    void CreateMainQuests();
    Ref<QuestButton> GetQuestButton(int index);
    // Shows a main quest in the row, unless it is locked or done.
    void UpdateQuest(Ref<MainQuestData> quest, QuestType type, Ref<QuestButton> row);
    void ShowAllQuestsCompletedFeedback(const std::string& timerText);
    Color GetCurrentColorByQuestType() const;
    void NavigateToNextQuestToBeClaimed(bool animate);
    void RefreshLocalization();
    void Relocalize() { RefreshLocalization(); }

    QuestType CurrentQuestType() const { return _currentQuestType; }

private:
    // A claimed row that is still folding away or opening on its next step.
    struct AnimatingRow {
        Ref<QuestButton> row;
        bool _lastClaiming = false;
        bool _lastAppearing = false;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnClaim(Ref<QuestButton> row, Vec3 position);
    void FollowAnimatingRows();
    void StopAnimatingRows();
    void TintBorders();
    void BackClick();
    void HelpClick();
    void ClosePopup();

    std::string _dailyQuestsId;
    Ref<QuestSelectionButton> _dailyQuestSelectionButton;
    Ref<QuestSelectionButton> _mainQuestSelectionButton;
    Ref<Image> _selectionBorderTop;
    Ref<Image> _selectionBorderLeft;
    Ref<ToggleGroup> _questsGroup;
    Ref<Scrollbar> _scrollBar;
    QuestType _currentQuestType = QuestType::Daily;
    Ref<SceneObject> _animationPivot;
    Ref<Button> _backButton;
    Ref<Button> _closeButton;
    Ref<Button> _closePopupButton;
    Ref<TextMeshLocalizer> _titleLocalizer;
    Ref<Button> _helpButton;
    Ref<SceneObject> _helpPopup;
    Ref<Animator> _helpAnimator;
    Ref<Label> _timer;
    Ref<Animator> _animator;
    std::vector<Ref<QuestButton>> _questButtons;
    Ref<RunesTooltip> _runesTooltip;
    Ref<QuestScreenResizer> _resizer;
    Ref<Label> _allQuestsCompleted;
    std::string _localizedRefreshesIn;

    ConditionalEventsCollection _validator;
    std::string _timerText;
    // Every claimed row is followed, so that one claimed while another still folds reopens on its next step too.
    std::vector<AnimatingRow> _lastAnimatingButtons;
    Vec3 _lastScale{1, 1, 1};
};
