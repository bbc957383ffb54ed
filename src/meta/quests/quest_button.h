#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "events/event_slot.h"
#include "meta/quests/quest_types.h"

class Button;
class CanvasGroup;
class DailyQuestData;
class Image;
class Label;
class LootDisplay;
class MainQuestData;
class Sprite;
struct Reward;

// One row of the quests screen: a quest's title and progress, its rewards, and a highlight when it can be claimed.
// Pressing a completed row raises OnClaim. The same row, passive, is the notice that slides in when a quest is done.
class QuestButton : public Component {
public:
    static void Describe(TypeInfo<QuestButton>& type);

    void SetQuest(Ref<MainQuestData> quest, QuestType type, bool isNotification);
    void SetQuest(Ref<DailyQuestData> quest, QuestType type, bool isNotification);
    void ClaimDisplay();
    void NotificationDisplay();
    void SetRewardDisplays(const Reward& reward);
    void ClaimFeedback(bool on);

    // Punches the row and folds it away.
    void AnimateClaim();
    // Unfolds the row.
    void AnimateNew();
    void StopAnimating();
    void KillTweens(bool complete);

    // Lets a copy of the notice chime, slide in and out, and go, out of the way of the tutorials.
    static void PlayNotice(Ref<QuestButton> notice);
    // Whether a notice of either kind of quest is on screen. They all slide to one place, so the next one waits.
    static bool IsNoticeShowing();

    // The row, and where its first reward sits.
    IEventRegister<Ref<QuestButton>, Vec3>& OnClaim() { return _onClaim; }

    // What a press, or Return on the keyboard, claims the row by.
    Ref<Button> RowButton() const { return _questButton; }
    bool Claiming() const { return _claiming; }
    bool Appearing() const { return _appearing; }
    void SetAppearing(bool appearing) { _appearing = appearing; }
    QuestType GetQuestType() const { return _questType; }
    Color DailyQuestColor() const { return _dailyQuestColor; }
    Color MainQuestColor() const { return _mainQuestColor; }
    Ref<MainQuestData> GetMainQuestData() const { return _mainQuestData; }
    Ref<DailyQuestData> GetDailyQuestData() const { return _dailyQuestData; }
    size_t LootDisplayCount() const { return _lootDisplays.size(); }

private:
    void Prepare();
    void SetTitle(const std::string& title, int progress, int goal);
    void OnClaimQuest();
    Routine ShowAsNotice();

    Ref<DailyQuestData> _dailyQuestData;
    Ref<MainQuestData> _mainQuestData;
    QuestType _questType = QuestType::Daily;
    Ref<Image> _claimNotificationIcon;
    Ref<Label> _questTitle;
    Ref<Button> _questButton;
    std::vector<Ref<LootDisplay>> _lootDisplays;
    Ref<Image> _claimBorderHighlight;
    Ref<Image> _claimHighlightLootDisplay;
    Ref<SceneObject> _questTransform;  // The body, which the claim punches.
    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _questBackground;
    Color _currentQuestColor;
    Color _dailyQuestColor;
    Color _mainQuestColor;
    Color _completedQuestColor;
    Ref<SceneObject> _shine;
    Ref<SceneObject> _shineLoot;
    Ref<Sprite> _claimQuestBorder;
    Ref<Sprite> _defaultQuestBorder;

    bool _claiming = false;
    bool _appearing = false;
    EventSlot<Ref<QuestButton>, Vec3> _onClaim;
    Sequence _sequence;
};
