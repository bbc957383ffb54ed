/*
 * Fills a quest row from a quest and the save, then drives its claim and notice animations.
 * SetQuest stores the quest and its type, resets the row through Prepare and ends in ClaimDisplay
 * or NotificationDisplay, which rely on those fields. A press goes through OnClaimQuest to the
 * listeners of OnClaim, which decide on the claim and start AnimateClaim. Notices go another way:
 * PlayNotice records the copy in a static list, which IsNoticeShowing reads, and starts the
 * ShowAsNotice routine, which destroys the copy at its end.
 */
#include "meta/quests/quest_button.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/tweens.h"
#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/text/format.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "meta/quests/daily_quest_data.h"
#include "meta/quests/daily_quests_manager.h"
#include "meta/quests/main_quest_data.h"
#include "meta/quests/main_quest_stats.h"
#include "meta/quests/main_quests_manager.h"
#include "progress/audio/sound.h"
#include "progress/economy/currency_sheet.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/economy/reward.h"
#include "progress/hub/collections_cache.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_data.h"
#include "progress/save/player_save.h"
#include "progress/weapons/weapon_data.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/loot/display/loot_display.h"
#include "shell/tutorials/tutorial_controller.h"

namespace {

constexpr float PunchSeconds = 0.15f;
constexpr float FoldSeconds = 0.2f;
constexpr float UnfoldSeconds = 0.35f;

// The notice's way down from above the screen and back. It keeps to the right, below the band at the top where the
// menu screens have their titles, the map its name, the hub its logo and a run its pause button, so that it hides
// none of them and the controls there can still be pressed while it shows.
constexpr float NoticeShownY = -98;
constexpr float NoticeHiddenY = 100;
constexpr float NoticeRight = 30;
// How long a notice stays down where it can be read.
constexpr float NoticeSeconds = 2;

// Held as a static, so it covers the notices of both kinds of quest. Entries are not taken out
// when a notice ends; IsNoticeShowing drops those whose object is gone.
struct NoticesShown {
    std::vector<Ref<SceneObject>> copies;
};

}  // namespace

REGISTER_TYPE(QuestButton) {
    FIELD(_dailyQuestData);
    FIELD(_mainQuestData);
    FIELD(_questType);
    FIELD(_claimNotificationIcon);
    FIELD(_questTitle);
    FIELD(_questButton);
    FIELD(_lootDisplays);
    FIELD(_claimBorderHighlight);
    FIELD(_claimHighlightLootDisplay);
    FIELD(_questTransform);
    FIELD(_canvasGroup);
    FIELD(_questBackground);
    FIELD(_dailyQuestColor);
    FIELD(_mainQuestColor);
    FIELD(_completedQuestColor);
    FIELD(_shine);
    FIELD(_shineLoot);
    FIELD(_claimQuestBorder);
    FIELD(_defaultQuestBorder);
}

// Filling

void QuestButton::Prepare() {
    // A finished fold leaves the vertical scale at 0, and a killed sequence leaves it wherever it
    // stood, so the scale is set by hand once no tween can write to it.
    KillTweens(true);
    Owner().SetLocalScale(Vec3(1));
    _canvasGroup->SetCatchesTaps(true);
}

void QuestButton::SetTitle(const std::string& title, int progress, int goal) {
    _questTitle->SetText(Format("{0}  ({1}/{2})", title, progress, goal));
}

// The type must match the kind of quest, because ClaimDisplay picks _dailyQuestData or
// _mainQuestData by it. Progress is capped at the goal for the title only: 7 of 5 reads (5/5).
void QuestButton::SetQuest(Ref<DailyQuestData> quest, QuestType type, bool isNotification) {
    Prepare();
    _dailyQuestData = quest;
    _questType = type;
    _currentQuestColor = type == QuestType::Main ? _mainQuestColor : _dailyQuestColor;
    const int progress = DailyQuestsManager::GetProgression(quest);
    SetTitle(DailyQuestData::GetLocalization(*quest), std::min(progress, quest->Amount()), quest->Amount());
    isNotification ? NotificationDisplay() : ClaimDisplay();
}

void QuestButton::SetQuest(Ref<MainQuestData> quest, QuestType type, bool isNotification) {
    _mainQuestData = quest;
    _questType = type;
    _currentQuestColor = _mainQuestColor;
    const int progress = MainQuestsManager::GetProgression(quest);
    if (progress == -1) {
        Owner().SetActive(false);
        Log::Info("The main quest {} is of the kind {}, which nothing counts, so it is not listed", quest->Id(),
                  EnumName(quest->QuestType()));
        return;
    }
    Prepare();
    const auto entry = GlobalStatsManager::GetPlayerSave().GetMainQuestStats().GetStatAt(quest);
    // The save entry's index picks the step, and with it the goal, the reward and the test for
    // completion. Without an entry the step is -1.
    const int step = entry ? entry->index : -1;
    const int goal = quest->Amount(step);
    // The division is between integers, so it gives 0 until the goal is reached: with a goal of 3,
    // progress 2 shows (0/1), and progress 7 gives 2, which the clamp brings to (1/1). A goal of 0
    // shows (0/1) instead of dividing by zero.
    if (quest->IsCompleteMissionsQuest() && quest->Mode() == EGameMode::story) {
        // Reaching a stage is done or not.
        _questTitle->SetText(Format("{0}  ({1}/1)", MainQuestData::GetLocalization(quest),
                                    goal > 0 ? std::clamp(progress / goal, 0, 1) : 0));
    } else {
        SetTitle(MainQuestData::GetLocalization(quest), std::min(progress, goal), goal);
    }
    isNotification ? NotificationDisplay() : ClaimDisplay();
}

void QuestButton::ClaimDisplay() {
    const Action<> onClick = Bind(this, &QuestButton::OnClaimQuest);
    // A row is filled many times over its life. Removing the listener first keeps one press from
    // raising several claims, which rests on two Binds of the same object and method comparing
    // equal.
    _questButton->OnClick().RemoveListener(onClick);
    _questButton->OnClick().AddListener(onClick);
    _canvasGroup->SetInteractable(true);

    bool completed = false;
    if (_questType == QuestType::Main) {
        const auto entry = GlobalStatsManager::GetPlayerSave().GetMainQuestStats().GetStatAt(_mainQuestData);
        const int step = entry ? entry->index : -1;
        SetRewardDisplays(_mainQuestData->QuestReward(step));
        completed = MainQuestsManager::IsCompleted(_mainQuestData, step);
    } else {
        SetRewardDisplays(_dailyQuestData->QuestReward());
        completed = DailyQuestsManager::IsCompleted(_dailyQuestData->QuestId());
    }
    ClaimFeedback(completed);
}

void QuestButton::ClaimFeedback(bool on) {
    _shine->SetActive(on);
    _shineLoot->SetActive(on);
    _questBackground->SetColor(on ? _completedQuestColor : _currentQuestColor);
    _claimBorderHighlight->SetSprite(on ? _claimQuestBorder : _defaultQuestBorder);
    _claimNotificationIcon->Owner().SetActive(on);
    _claimHighlightLootDisplay->Owner().SetActive(on);
    // Only what can be claimed answers a tap; the rest lets the list be dragged.
    _canvasGroup->SetCatchesTaps(on);
}

// Gives the row its completed look without asking whether the quest is done, so callers must pass
// only a quest that is.
void QuestButton::NotificationDisplay() {
    for (const auto& display : _lootDisplays) display->Owner().SetActive(false);
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetCatchesTaps(false);
    _claimBorderHighlight->SetSprite(_claimQuestBorder);
    _questBackground->SetColor(_completedQuestColor);
    _claimNotificationIcon->Owner().SetActive(false);
}

void QuestButton::SetRewardDisplays(const Reward& reward) {
    for (const auto& display : _lootDisplays) display->Owner().SetActive(false);
    size_t next = 0;
    const auto show = [&](const std::string& name, const std::string& description, ERarity rarity, Ref<Sprite> icon,
                          ELootType type, int amount) {
        // at throws std::out_of_range when a reward asks for more displays than the row has, so
        // the template must hold enough of them.
        LootDisplay& display = *_lootDisplays.at(next);
        display.Owner().SetActive(true);
        display.SetIngredient(name, description, rarity, icon, type);
        display.SetAmount(amount);
    };
    for (const ELootType type : reward.GetMultipleRewardsType()) {
        switch (type) {
            case ELootType::Ingredient:
                for (const DropIngredientData& row : reward.Ingredients) {
                    const int count = row.Count();
                    if (count <= 0 || !row.Ingredient()) continue;
                    const IngredientSheet& ingredient = *row.Ingredient();
                    show(ingredient.NameTag(), ingredient.DescriptionTag(), ingredient.Rarity(), ingredient.Icon(),
                         ELootType::Ingredient, count);
                }
                break;
            case ELootType::Recipe:
                for (const WeaponDrop& row : reward.Weapons) {
                    if (row.Quantity() <= 0 || !row.Weapon()) continue;
                    const WeaponSheet& weapon = *row.Weapon();
                    show(weapon.NameTag(), weapon.DescriptionTag(), weapon.Rarity(), weapon.GetWeaponData()->Icon(),
                         ELootType::Recipe, row.Quantity());
                }
                break;
            case ELootType::Quorin:
                show(reward.QuorinData->NameTag(), reward.QuorinData->Description(), ERarity::common,
                     reward.QuorinData->Icon(), ELootType::Quorin, reward.GetQuantityByType(ELootType::Quorin));
                break;
            case ELootType::Allegiance:
            case ELootType::SoftCurrency:
            case ELootType::HardCurrency:
            case ELootType::KeyCurrency: {
                const int amount = reward.GetQuantityByType(type);
                // This continue belongs to the outer loop and so passes over ++next: if soft
                // currency comes to 0 and 5 hard currency follows, the hard currency takes the
                // display that soft currency would have had.
                if (amount <= 0) continue;
                const CurrencySheet& currency = *CollectionsCache::GetCurrencySheetCollection()->GetItem(type);
                show(currency.NameTag(), currency.FlavourTextTag(), currency.Rarity(), currency.Icon(), type, amount);
                break;
            }
            default: throw std::invalid_argument("A quest cannot reward " + EnumName(type));
        }
        ++next;
    }
}

// Claiming

void QuestButton::OnClaimQuest() {
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    // Taps go off before the event is raised, so a quick second tap finds nothing to press while
    // the claim is handled. The next fill with a completed quest turns them on again.
    _canvasGroup->SetCatchesTaps(false);
    _shine->SetActive(false);
    _shineLoot->SetActive(false);
    const Vec3 from = _lootDisplays.empty() ? Owner().Position() : _lootDisplays.front()->Owner().Position();
    _onClaim.Trigger(Ref<QuestButton>(this), from);
}

void QuestButton::AnimateClaim() {
    // Stays true until the fold completes or StopAnimating clears it. QuestsScreen watches for the
    // change back to false to learn that the row has folded away.
    _claiming = true;
    KillTweens(true);
    const Vec3 scale = Owner().LocalScale();
    // What the quest gave jumps out of the row as it is taken.
    for (const auto& display : _lootDisplays) {
        if (display->Owner().IsActiveSelf()) TweenPunchScale(Ref<SceneObject>(display->Owner()), Vec3(0.45f), PunchSeconds, 6, 1);
    }
    // The punch acts on the body and the fold on the row around it, so they write different
    // scales. Together they take 0.15 + 0.2 = 0.35 seconds.
    _sequence = Sequence::Create(this);
    _sequence.Append(TweenPunchScale(_questTransform, Vec3(0.2f), PunchSeconds, 10, 1))
        .Append(TweenScale(Ref<SceneObject>(Owner()), Vec3(scale.x, 0, 1), FoldSeconds).SetEase(EEase::InOutBack))
        .OnComplete(Bind(this, [this] {
            Owner().SetActive(false);
            _claiming = false;
        }));
}

void QuestButton::AnimateNew() {
    Owner().SetActive(true);
    _appearing = true;
    KillTweens(true);
    const Vec3 scale = Owner().LocalScale();
    // The row is flattened only after the old tweens have ended, or completing one could write
    // over the 0. It unfolds to a vertical scale of 1 whatever it had before.
    Owner().SetLocalScale(Vec3(scale.x, 0, 1));
    TweenScale(Ref<SceneObject>(Owner()), Vec3(scale.x, 1, 1), UnfoldSeconds)
        .SetEase(EEase::OutBack)
        .OnComplete(Bind(this, [this] { _appearing = false; }));
}

void QuestButton::StopAnimating() {
    // Tweens cut off here are not completed, so the callbacks that clear the flags do not run and
    // the flags are cleared by hand. The scale can stay halfway until Prepare resets it at the
    // next fill.
    KillTweens(false);
    _claiming = false;
    _appearing = false;
}

// The complete flag reaches only the tweens found by target; an active sequence is killed outright
// either way. The leading :: picks the free functions, which this member would otherwise hide.
void QuestButton::KillTweens(bool complete) {
    // A sequence keeps its tweens from their targets, and a punch cut short would leave the body swollen.
    if (_sequence.IsActive()) {
        _sequence.Kill();
        _questTransform->SetLocalScale(Vec3(1));
    }
    ::KillTweens(_questTransform, complete);
    ::KillTweens(Ref<SceneObject>(Owner()), complete);
}

// Notices

bool QuestButton::IsNoticeShowing() {
    // A reference to a destroyed object tests false, so pruning here is what lets the list empty.
    // A notice counts as showing until its object is gone, the delay of 0.2 seconds after fading
    // included.
    auto& copies = Static<NoticesShown>().copies;
    std::erase_if(copies, [](const Ref<SceneObject>& copy) { return !copy; });
    return !copies.empty();
}

void QuestButton::PlayNotice(Ref<QuestButton> notice) {
    // Recorded before the routine starts, so IsNoticeShowing is true at once, even while the
    // notice still waits for a tutorial to close.
    Static<NoticesShown>().copies.push_back(Ref<SceneObject>(notice->Owner()));
    notice->StartRoutine(notice->ShowAsNotice());
}

// A tutorial dims all behind it, so a notice waits for the tutorials to close, and steps out of the way while one
// shows; it stays its full time once it is back.
Routine QuestButton::ShowAsNotice() {
    const Ref<SceneObject> object(Owner());
    const auto rect = RectTransform::Of(*object);
    const auto area = RectTransform::Of(*object->Parent());
    rect->SetAnchoredPosition({area->Size().x / 2 - NoticeRight, rect->AnchoredPosition().y});
    const auto tutorialShows = [] { return TutorialController::Instance().ShowsOrIsDue(); };
    bool isIn = false;
    float shownFor = 0;
    while (shownFor < NoticeSeconds) {
        if (tutorialShows()) {
            // std::exchange reads isIn and clears it in one step, so the slide out runs only if
            // the notice was down; one that has not yet shown simply waits.
            if (std::exchange(isIn, false)) {
                co_await TweenAnchoredPositionY(rect, NoticeHiddenY, 0.3f);
                co_await TweenAlpha(_canvasGroup, 0, 0.1f);
            }
            while (tutorialShows()) co_await NextFrame();
        }
        if (!std::exchange(isIn, true)) {
            if (const auto chime = GetComponent<SoundSource>()) chime->Play();
            co_await TweenAlpha(_canvasGroup, 1, 0.1f);
            co_await TweenAnchoredPositionY(rect, NoticeShownY, 0.4f);
            shownFor = 0;
        }
        co_await NextFrame();
        // Counts only time in which the notice is down and not sliding, since the tweens above are
        // awaited first.
        shownFor += Time::Delta();
    }
    co_await TweenAnchoredPositionY(rect, NoticeHiddenY, 0.3f);
    co_await TweenAlpha(_canvasGroup, 0, 0.1f);
    Destroy(object, 0.2f);
}
