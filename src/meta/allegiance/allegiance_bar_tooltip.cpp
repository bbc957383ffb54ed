/*
 * Animates a gain of allegiance on a bar, rank by rank, with balls flying off while a number
 * counts down. Show starts AnimationRoutine, which waits, runs BarRoutine and, when balls are
 * shown, folds the bar and hides it. BarRoutine plays one SimpleBarRoutine for each rank that is
 * completed and one for the rest. The gain has to be in the save before Show, because the starting
 * point is the saved total minus the gain. _showBalls picks between this full show and a plain bar
 * that stays visible.
 */
#include "meta/allegiance/allegiance_bar_tooltip.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/reflection/describe.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "progress/audio/sound.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "shell/tutorials/tutorial_controller.h"

namespace {

// A ball flies for 0.3 seconds and starts at least 0.01 after the one before, so about 30 are in
// the air at once and the pool has balls to spare.
constexpr int BallCount = 60;
constexpr float BallFlightSeconds = 0.3f;
constexpr float SecondsBetweenBalls = 0.01f;
constexpr Vec2 BallStart{-39.4f, 24.4f};
constexpr float BallArcHeight = 70;  // In canvas units.

int SavedAllegiance() { return GlobalStatsManager::GetPlayerSave().GetCurrencyValue(ECurrencyType::Allegiance); }

void Unfold(Ref<SceneObject> object) {
    // A fold that is still running would pull the scale against the new tween.
    KillTweens(object);
    object->SetLocalScale({1, 0, 1});
    TweenScaleY(object, 1, 0.3f).SetEase(EEase::OutBounce);
}

void Fold(Ref<SceneObject> object, float seconds) {
    KillTweens(object);
    TweenScaleY(object, 0, seconds).SetEase(EEase::OutBounce);
}

}  // namespace

REGISTER_TYPE(AllegianceBarTooltip) {
    FIELD(_bar);
    FIELD(_allegianceBallPrototype);
    FIELD(_allegianceTarget);
    FIELD(_value);
    FIELD(_allegianceValueObject);
    FIELD(_background);
    FIELD(_container);
    FIELD(_finalValue);
    FIELD(_allegianceLevelContainer);
    FIELD(_allegianceLevelText);
    FIELD(_onRankUp);
}

void AllegianceBarTooltip::Show(int value, bool showBalls, float waitTime) {
    if (!Owner().IsActive()) return;
    // Ends an earlier show first, so two routines never drive the same bar.
    StopAllRoutines();
    _showBalls = showBalls;
    // Set before the wait, so AnyShowsAGain already counts this bar while it has yet to appear.
    _showingGain = showBalls;
    StartRoutine(AnimationRoutine(value, waitTime));
    if (_value) _value->SetText(std::to_string(value));
}

bool AllegianceBarTooltip::AnyShowsAGain() {
    return std::ranges::any_of(FindComponents<AllegianceBarTooltip>(), [](const auto& bar) { return bar->_showingGain; });
}

void AllegianceBarTooltip::StopAnimations() {
    StopAllRoutines();
    _showingGain = false;
    // Jumps to the saved total, which already includes the gain whose animation was cut short.
    ShowStanding(SavedAllegiance());
}

void AllegianceBarTooltip::Hide() {
    if (!_showBalls) return;
    _container->SetActive(false);
    if (_background) _background->SetActive(false);
    if (GlobalStatsManager::VelmarRank() > 0) TutorialController::Instance().PlayTutorial(ETutorialKey::velmarRank, true);
}

Routine AllegianceBarTooltip::AnimationRoutine(int value, float wait) {
    if (_showBalls) SetupBalls();
    co_await Seconds(wait);
    _container->SetActive(true);
    if (_background) _background->SetActive(true);
    if (_showBalls) {
        Unfold(_allegianceValueObject);
        Unfold(_bar->Owner());
    }

    co_await BarRoutine(value);
    if (!_showBalls) co_return;
    ActivateCenterNumber(0);
    co_await Seconds(value > 0 ? 1 : 0.5f);
    Fold(_bar->Owner(), 0.15f);
    co_await Seconds(0.15f);
    // Cleared first, so whatever Hide sets off no longer finds this bar showing a gain.
    _showingGain = false;
    Hide();
}

Routine AllegianceBarTooltip::BarRoutine(int gainedValue) {
    const int after = SavedAllegiance();
    const int rankAfter = GlobalStatsManager::GetPowerLevel(after);
    // With 130 saved and a gain of 30, the bar starts from 100.
    int amount = after - gainedValue;
    const int rankBefore = GlobalStatsManager::GetPowerLevel(amount);
    ShowStanding(amount);

    int left = 0;
    int right = 0;
    for (int rank = rankBefore; rank < rankAfter; ++rank) {
        // left and right receive the allegiance totals at which this rank begins and ends.
        const float ratio = GlobalStatsManager::GetAllegianceRankRatio(rank, amount, left, right);
        // One fill may take its time: from the first rank the first, from the second rank the second, and so on.
        const bool isSlow = rank - rankBefore == rankBefore;
        // The first number is the part of the gain still to be shown, which shrinks as amount
        // moves up with each rank.
        const Fill fill{after - amount, right - left, ratio, 1, isSlow ? 1 : 0.7f, isSlow ? EEase::InQuad : EEase::Linear};
        co_await SimpleBarRoutine(fill);
        amount = right;
        ShowStanding(amount);
        CelebrateRankUp();
    }

    const float start = GlobalStatsManager::GetAllegianceRankRatio(rankAfter, amount, left, right);
    // The total sits exactly on the start of its rank, so there is nothing left to fill.
    if (left >= after) co_return;
    const float end = GlobalStatsManager::GetAllegianceRankRatio(rankAfter, after);
    const Fill rest{after - amount, right - left, start, end, 1, EEase::OutQuad};
    co_await SimpleBarRoutine(rest);
}

Routine AllegianceBarTooltip::SimpleBarRoutine(Fill fill) {
    StringSoundExtension::Play(Sound::Instance()->BarFill);
    const auto points = static_cast<float>(fill.rightmost);
    // What remains of the gain once this rank is full: with 100 points in the rank, a bar at 0.4
    // and 90 to add, 40 + 90 - 100 = 30 carry over. A fill that ends below 1 uses up everything.
    const int leftOver = fill.finalBarValue < 1 ? 0 : RoundToInt(points * fill.initialBarValue) + fill.obtained - fill.rightmost;
    float ballTimer = 0;
    // The loop ends only after a pass with elapsed beyond the duration, and the clamp makes that
    // pass draw the exact end value.
    for (float elapsed = 0; elapsed <= fill.duration;) {
        elapsed += Time::Delta();
        const float progress = Ease(fill.easing, Clamp01(elapsed / fill.duration));
        const float ratio = Lerp(fill.initialBarValue, fill.finalBarValue, progress);
        ShowProgress(ratio, RoundToInt(points * ratio), fill.rightmost);

        ballTimer += Time::Delta();
        // At most one ball starts per frame, so at 60 frames a second the frame time of about
        // 0.017 sets the pace and not the 0.01.
        if (_showBalls && ballTimer >= SecondsBetweenBalls) {
            ballTimer = 0;
            ActivateBall(BallFlightSeconds, RoundToInt(Lerp(static_cast<float>(fill.obtained), static_cast<float>(leftOver), progress)));
        }
        co_await NextFrame();
    }
}

void AllegianceBarTooltip::ShowProgress(float ratio, int points, int needed) {
    _bar->SetValue(ratio);
    _finalValue->SetText(fmt::format("{} / {}", points, needed));
}

void AllegianceBarTooltip::ShowStanding(int allegiance) {
    const int rank = GlobalStatsManager::GetPowerLevel(allegiance);
    int left = 0;
    int right = 0;
    const float ratio = GlobalStatsManager::GetAllegianceRankRatio(rank, allegiance, left, right);
    ShowProgress(ratio, GlobalStatsManager::GetProportionalAllegianceValue(rank, allegiance), right - left);
    // Ranks count from 0 in the code and from 1 on screen.
    if (_allegianceLevelText) _allegianceLevelText->SetText(std::to_string(rank + 1));
}

void AllegianceBarTooltip::CelebrateRankUp() {
    StringSoundExtension::Play(Sound::Instance()->VelmarRankUp);
    _onRankUp.Invoke();
    if (!_allegianceLevelContainer) return;
    // Finishing the previous pulse keeps its tween from working against the new scale when
    // rank-ups follow closely.
    CompleteTweens(_allegianceLevelContainer);
    _allegianceLevelContainer->SetLocalScale(Vec3(1.25f));
    TweenScale(_allegianceLevelContainer, 1, 0.5f).SetEase(EEase::OutBack, 0.8f);
}

void AllegianceBarTooltip::SetupBalls() {
    _allegianceBallPrototype->SetActive(false);
    // Only tops the pool up, so later shows reuse the balls. This has to run before ActivateBall,
    // whose at() throws when the ball is missing.
    while (_allegianceBalls.size() < BallCount) {
        _allegianceBalls.push_back(Instantiate(_allegianceBallPrototype, _allegianceBallPrototype->Parent()));
    }
}

void AllegianceBarTooltip::ActivateBall(float interval, int value) {
    if (value > 0) {
        StringSoundExtension::Play(Sound::Instance()->BallTravel);
        const Ref<SceneObject> ball = _allegianceBalls.at(ballIndex);
        ballIndex = (ballIndex + 1) % (BallCount - 1);
        ball->SetActive(true);
        ball->GetComponent<RectTransform>()->SetAnchoredPosition(BallStart);
        // Between -70 and 21 canvas units, brought to world scale because the jump's target is a
        // world position.
        const float height = Random::Range(-1.f, 0.3f) * BallArcHeight * ball->WorldScale().y;
        TweenJump(ball, _allegianceTarget->Position(), height, 1, interval)
            .SetEase(EEase::InSine)
            .OnComplete([ball] { ball->SetActive(false); });
    }
    ActivateCenterNumber(value);
}

void AllegianceBarTooltip::ActivateCenterNumber(int value) {
    // Reached only when balls are shown, so _value may be left empty on bars that never show them.
    _value->SetText(std::to_string(std::max(0, value)));
    if (value <= 0) Fold(_allegianceValueObject, 0.3f);
}
