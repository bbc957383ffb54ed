/*
 * Fills the list of quest rows for the chosen tab from the save, pays out claims and keeps the
 * countdown to the next daily refresh. A change of tab, a refresh of the daily quests and
 * EnableScreen all lead to CreateQuests, which stops running animations before it reuses the rows.
 * A press comes in as the row's OnClaim event; OnClaim checks it against the save, grants the
 * reward and leaves the row in _lastAnimatingButtons. From there LateUpdate follows it until it
 * has folded away and, if the quest has another step, unfolded again.
 */
#include "meta/quests/quests_screen.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/core/message_router.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/key_focus.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/controls/toggle_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "meta/quests/daily_quest_data.h"
#include "meta/quests/daily_quest_stats.h"
#include "meta/quests/main_quest_data.h"
#include "meta/quests/main_quest_stats.h"
#include "meta/quests/quest_button.h"
#include "meta/quests/quest_screen_resizer.h"
#include "meta/quests/quest_selection_button.h"
#include "meta/quests/runes_tooltip.h"
#include "progress/audio/sound.h"
#include "progress/economy/reward.h"
#include "progress/hub/collections_cache.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/refreshables/refresh_save.h"
#include "progress/refreshables/refreshables_service.h"
#include "progress/save/player_save.h"
#include "run/messages.h"
#include "utils/localization/labels/text_mesh_localizer.h"
#include "utils/localization/rosetta_stone.h"

namespace {

struct ScreenState {
    bool isOpened = false;
};

constexpr float FeedbackSeconds = 0.2f;

PlayerSave& Save() { return GlobalStatsManager::GetPlayerSave(); }

}  // namespace

REGISTER_TYPE(QuestsScreen) {
    FIELD(_dailyQuestsId);
    FIELD(_dailyQuestSelectionButton);
    FIELD(_mainQuestSelectionButton);
    FIELD(_selectionBorderTop);
    FIELD(_selectionBorderLeft);
    FIELD(_questsGroup);
    FIELD(_scrollBar);
    FIELD(_currentQuestType);
    FIELD(_animationPivot);
    FIELD(_backButton);
    FIELD(_closeButton);
    FIELD(_closePopupButton);
    FIELD(_titleLocalizer);
    FIELD(_helpButton);
    FIELD(_helpPopup);
    FIELD(_helpAnimator);
    FIELD(_timer);
    FIELD(_animator);
    FIELD(_questButtons);
    FIELD(_runesTooltip);
    FIELD(_resizer);
    FIELD(_allQuestsCompleted);
}

bool QuestsScreen::IsOpened() { return Static<ScreenState>().isOpened; }

// Life

void QuestsScreen::OnCreate() {
    // Covers the rows the template comes with; GetQuestButton registers those it adds later.
    for (const Ref<QuestButton>& row : _questButtons) row->OnClaim().Register(Bind(this, &QuestsScreen::OnClaim));
}

void QuestsScreen::OnStart() {
    for (const Ref<Button>& button : {_backButton, _closeButton}) {
        if (button) button->OnClick().AddListener(Bind(this, &QuestsScreen::BackClick));
    }
    _helpButton->OnClick().AddListener(Bind(this, &QuestsScreen::HelpClick));
    _closePopupButton->OnClick().AddListener(Bind(this, &QuestsScreen::ClosePopup));
    for (const auto& tab : {_dailyQuestSelectionButton, _mainQuestSelectionButton})
        tab->OnClickQuestType().Register(Bind(this, &QuestsScreen::OnCurrentQuestTypeChanged));
    // The screen opens on the daily quests, whose tab the template shows chosen; no click sounds for it.
    _dailyQuestSelectionButton->GetToggle()->SetOnSilently(true);
    // The silent switch above raises no event, so the tab's work is called for by hand: it tints
    // the borders, sets the title and fills the list.
    OnCurrentQuestTypeChanged(QuestType::Daily);
    _helpPopup->SetActive(false);
    RefreshLocalization();
}

void QuestsScreen::OnEnable() {
    // The countdown text has to be there before the first tick, because UpdateTick formats it with
    // the time left.
    RefreshLocalization();
    RefreshablesService& refreshables = *RefreshablesService::Instance();
    refreshables.RegisterToRefresh(_validator, Bind(this, &QuestsScreen::UpdateScreen));
    refreshables.RegisterToTick(_validator, Bind(this, &QuestsScreen::UpdateTick));
    Static<ScreenState>().isOpened = true;
}

void QuestsScreen::OnDisable() {
    // Voids what OnEnable registered through _validator, so each time the screen is shown it
    // registers afresh and does not pile up callbacks.
    _validator.Void();
    Static<ScreenState>().isOpened = false;
}

// Leaves _currentQuestType alone, so a screen that has been started comes back on the tab last
// chosen, filled anew from the save.
void QuestsScreen::EnableScreen() {
    Owner().SetActive(true);
    if (_animator) _animator->Play("Show");
    RefreshLocalization();
    CreateQuests();
    ShowAllQuestsCompletedFeedback(_timerText);
}

void QuestsScreen::DisableScreen() { Owner().SetActive(false); }

void QuestsScreen::RefreshLocalization() { _localizedRefreshesIn = RosettaStone::GetText("dailyquest_refresh"); }

// Tabs

void QuestsScreen::OnCurrentQuestTypeChanged(QuestType type) {
    _currentQuestType = type;
    TintBorders();
    // The text code is built from the enum's name, Daily giving Dailyquest_title, so renaming a
    // QuestType value changes which text is looked up.
    _titleLocalizer->SetTextCode(EnumName(type) + "quest_title");
    CreateQuests();
    _scrollBar->SetValue(1);
    ShowAllQuestsCompletedFeedback(_timerText);
}

Color QuestsScreen::GetCurrentColorByQuestType() const {
    // Takes the colours from the first row, so _questButtons must not be empty; GetQuestButton
    // needs that row too, as the one it copies.
    const QuestButton& first = *_questButtons.front();
    return _currentQuestType == QuestType::Main ? first.MainQuestColor() : first.DailyQuestColor();
}

void QuestsScreen::TintBorders() {
    for (const Ref<Image>& border : {_selectionBorderTop, _selectionBorderLeft}) {
        if (border) border->SetColor(GetCurrentColorByQuestType());
    }
}

// Rows

void QuestsScreen::CreateQuests() {
    // Comes before the rows are reused, since a claim's fold left running would hide a row that by
    // then shows another quest.
    StopAnimatingRows();
    _resizer->SetResizeEveryFrame(false);
    _currentQuestType == QuestType::Main ? CreateMainQuests() : CreateDailyQuests();
    _resizer->ResizeNow();
    // Keys and gamepads begin on the first row, where the quests that can be claimed come, not on the way out.
    const auto first = std::ranges::find_if(_questButtons, [](const auto& row) { return row->Owner().IsActive(); });
    if (const auto focus = KeyFocus::Around(Owner()))
        focus->Prefer(first == _questButtons.end() ? nullptr : (*first)->RowButton());
}

void QuestsScreen::CreateDailyQuests() {
    const auto& quests = CollectionsCache::DailyQuestCollection()->DailyQuests();
    int next = 0;
    for (const DailyQuestClaimStats& entry : Save().GetDailyQuestStats().TodayDailyQuest()) {
        // Ids count from 1, so quest 3 sits at position 2. An id of 0 or one past the end of the
        // collection is passed over, as is a quest already claimed; next moves only for a quest
        // that gets a row, which keeps the rows without gaps.
        if (entry.isClaimed || entry.questId < 1 || entry.questId > std::ssize(quests)) continue;
        const Ref<QuestButton> row = GetQuestButton(next++);
        row->Owner().SetActive(true);
        row->SetQuest(quests[entry.questId - 1], QuestType::Daily, false);
    }
    for (size_t i = next; i < _questButtons.size(); ++i) _questButtons[i]->Owner().SetActive(false);
}

void QuestsScreen::CreateMainQuests() {
    int next = 0;
    for (const auto& entry : Save().GetMainQuestStats().GetMainQuestClaimStats()) {
        if (!entry->mainQuestData || entry->index == -1 || entry->isClaimed) continue;
        UpdateQuest(entry->mainQuestData, QuestType::Main, GetQuestButton(next++));
    }
    for (size_t i = next; i < _questButtons.size(); ++i) _questButtons[i]->Owner().SetActive(false);
}

void QuestsScreen::UpdateQuest(Ref<MainQuestData> quest, QuestType type, Ref<QuestButton> row) {
    const auto entry = Save().GetMainQuestStats().GetStatAt(quest);
    if (!entry || entry->index == -1 || entry->isClaimed) {
        row->Owner().SetActive(false);
        return;
    }
    // Shown first: a quest that nothing counts hides its row again.
    row->Owner().SetActive(true);
    row->SetQuest(quest, type, false);
}

Ref<QuestButton> QuestsScreen::GetQuestButton(int index) {
    // The list of rows grows on demand: with 3 rows, index 5 adds rows 3, 4 and 5. Rows are not
    // taken away again, only hidden when a shorter list leaves them over.
    while (std::ssize(_questButtons) < index + 1) {
        const Ref<QuestButton> first = _questButtons.front();
        const Ref<QuestButton> row = Instantiate(first, first->Owner().Parent());
        RectTransform::Of(row->Owner())->SetAnchoredPosition({0, 0});
        row->Owner().SetLocalScale(Vec3(1));
        row->OnClaim().Register(Bind(this, &QuestsScreen::OnClaim));
        _questButtons.push_back(row);
    }
    return _questButtons[index];
}

// Claims

void QuestsScreen::OnClaim(Ref<QuestButton> row, Vec3 position) {
    // Whatever the taps before, a row claims only a quest that is done and not yet claimed.
    Reward reward;
    if (row->GetQuestType() == QuestType::Main) {
        const Ref<MainQuestData> quest = row->GetMainQuestData();
        MainQuestStats& lifetime = Save().GetMainQuestStats();
        const auto entry = lifetime.GetStatAt(quest);
        if (!entry || entry->isClaimed || !lifetime.IsCompleted(quest, entry->index)) return;
        // Turned on before the row folds, so that the rows below close up with it. CreateQuests
        // turns it off again.
        _resizer->SetResizeEveryFrame(true);
        row->AnimateClaim();
        // Read before ClaimQuest, which may move the entry to another step; afterwards the index
        // could name the wrong reward.
        reward = quest->QuestReward(entry->index);
        lifetime.ClaimQuest(quest);
    } else {
        const Ref<DailyQuestData> quest = row->GetDailyQuestData();
        DailyQuestStats& day = Save().GetDailyQuestStats();
        const auto& today = day.TodayDailyQuest();
        const auto entry = std::ranges::find(today, quest->QuestId(), &DailyQuestClaimStats::questId);
        // The row can outlive the day it was filled on; a quest no longer among today's ends the
        // claim here, before the entry is dereferenced.
        if (entry == today.end() || entry->isClaimed || !day.IsCompleted(quest->QuestId())) return;
        _resizer->SetResizeEveryFrame(true);
        row->AnimateClaim();
        reward = quest->QuestReward();
        day.ClaimQuest(quest);
    }
    // One record for each row: a row claimed again while still followed has its record reset. The
    // flags say that it was last seen claiming and not appearing, so FollowAnimatingRows can catch
    // the end of the fold.
    const auto followed = std::ranges::find(_lastAnimatingButtons, row, &AnimatingRow::row);
    if (followed == _lastAnimatingButtons.end()) {
        _lastAnimatingButtons.push_back({row, true, false});
    } else {
        *followed = {row, true, false};
    }
    // A daily claim also counts for the main quests, so both tabs may have news.
    _dailyQuestSelectionButton->CheckQuestScreenNotification();
    _mainQuestSelectionButton->CheckQuestScreenNotification();

    if (reward.IsEmpty()) {
        Log::Error("REWARD CAN'T BE EMPTY!!!");
    } else {
        // Granted first, so that the header counts up from what it showed to what the save holds.
        const int runes = reward.HardCurrencyDrop.Value();
        GlobalStatsManager::ReceiveReward(reward);
        StringSoundExtension::Play(Sound::Instance()->RewardOpenBag);
        _runesTooltip->Show(runes, true, position);
    }
    // Comes after the claim is marked and the reward received, so the save holds both.
    GlobalStatsManager::SaveGame();
    ShowAllQuestsCompletedFeedback(_timerText);
}

void QuestsScreen::LateUpdate() {
    if (_animationPivot) {
        // While the screen's own animation plays, the list stays at its top.
        const Vec3 scale = _animationPivot->LocalScale();
        if (scale != _lastScale) NavigateToNextQuestToBeClaimed(false);
        _lastScale = scale;
    }
    FollowAnimatingRows();
}

void QuestsScreen::FollowAnimatingRows() {
    MainQuestStats& lifetime = Save().GetMainQuestStats();
    // Each row is compared with its state in the last frame. Claiming turning false means that it
    // has folded away; a main quest with steps left is then filled anew and unfolded, and
    // Appearing turning false ends the following.
    std::erase_if(_lastAnimatingButtons, [&](AnimatingRow& followed) {
        const Ref<QuestButton> row = followed.row;
        if (!row) return true;
        if (followed._lastClaiming && !row->Claiming()) {
            // A daily quest has one claim only, so it gets no entry and is dropped once folded,
            // like a main quest at its last step.
            const auto entry = row->GetQuestType() == QuestType::Main ? lifetime.GetStatAt(row->GetMainQuestData())
                                                                       : nullptr;
            if (!entry || entry->isIndexMaxedOut()) {
                _resizer->ResizeNow();
                return true;
            }
            row->SetAppearing(true);
            // Must come before AnimateNew: SetQuest completes running tweens and sets the scale to
            // 1, which would cut the unfolding short.
            row->SetQuest(row->GetMainQuestData(), QuestType::Main, false);
            row->AnimateNew();
        } else if (followed._lastAppearing && !row->Appearing()) {
            _resizer->ResizeNow();
            return true;
        }
        followed._lastClaiming = row->Claiming();
        followed._lastAppearing = row->Appearing();
        return false;
    });
}

void QuestsScreen::StopAnimatingRows() {
    for (const AnimatingRow& followed : _lastAnimatingButtons) {
        if (followed.row) followed.row->StopAnimating();
    }
    _lastAnimatingButtons.clear();
}

void QuestsScreen::NavigateToNextQuestToBeClaimed(bool) { _scrollBar->SetValue(1); }

// Countdown

void QuestsScreen::UpdateScreen(const Refreshable& refreshable) {
    if (refreshable.Id != _dailyQuestsId) return;
    CreateQuests();
    RefreshLocalization();
    // The next tick is seconds away: the countdown starts over now.
    UpdateTick(refreshable, RefreshablesService::NextRefreshOf(refreshable) - DateTime::Now());
    ShowAllQuestsCompletedFeedback(_timerText);
}

void QuestsScreen::UpdateTick(const Refreshable& refreshable, TimeSpan left) {
    // Just before a refresh the time left is past; the refresh itself sets the countdown anew.
    if (refreshable.Id != _dailyQuestsId || left < TimeSpan()) return;
    _timerText = RefreshablesService::Instance()->Format(_localizedRefreshesIn, left);
    _timer->SetText(_timerText);
    // The label carries the countdown on the daily tab only. On the main tab the text is still
    // kept in _timerText, ready for a change of tab.
    if (_currentQuestType == QuestType::Daily) ShowAllQuestsCompletedFeedback(_timerText);
}

void QuestsScreen::ShowAllQuestsCompletedFeedback(const std::string& timerText) {
    bool allDone = false;
    if (_currentQuestType == QuestType::Main) {
        _timer->Owner().SetActive(false);
        allDone = Save().GetMainQuestStats().HasAllQuestsCompleted();
        _allQuestsCompleted->SetText(RosettaStone::GetText("AllQuestsCompleted"));
    } else {
        allDone = Save().GetDailyQuestStats().HasAllQuestsCompleted();
        // Once all daily quests are done the label shows the countdown in the timer's place, so
        // only one of the two is visible.
        _timer->Owner().SetActive(!allDone);
        _allQuestsCompleted->SetText(timerText);
    }
    const Ref<SceneObject> label(_allQuestsCompleted->Owner());
    KillTweens(label);
    // This runs at each tick on the daily tab, so the label is flattened only when it was hidden;
    // otherwise it would unfold again every time.
    if (allDone && !label->IsActiveSelf()) label->SetLocalScale({1, 0, 1});
    label->SetActive(allDone);
    TweenScaleY(label, allDone ? 1 : 0, FeedbackSeconds);
}

// Buttons

void QuestsScreen::BackClick() {
    StringSoundExtension::Play(Sound::Instance()->Close);
    // The screen does not hide itself here; it asks for the change from dailyquests to main and
    // leaves that to the message's receivers.
    RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::dailyquests, EMenuScreen::main});
}

void QuestsScreen::HelpClick() {
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    _helpPopup->SetActive(true);
    _helpAnimator->Play("Show");
}

void QuestsScreen::ClosePopup() {
    StringSoundExtension::Play(Sound::Instance()->Close);
    _helpPopup->SetActive(false);
}
