/*
 * Plays a gain of runes as two counts that run together, the header climbing while the floating
 * number falls, with balls flying from the reward to the header. Show cancels what is still
 * running and starts AnimationRoutine, which opens the container, starts BarRoutine and then waits
 * on _runningAnimation until that one is done. BarRoutine sets the pace and launches the balls,
 * and each launch also lowers the floating number. The save is only read here.
 */
#include "meta/quests/runes_tooltip.h"

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/reflection/describe.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "meta/allegiance/velmar_rank_display.h"
#include "progress/audio/sound.h"
#include "progress/economy/economy_types.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"

namespace {

constexpr int BallCount = 20;
constexpr float FoldSeconds = 0.3f;
// How far a ball's arc swings to either side, in canvas pixels.
constexpr float HighestArc = 30;
constexpr float LowestArc = -100;

}  // namespace

REGISTER_TYPE(RunesTooltip) {
    FIELD(_runesBallRef);
    FIELD(_runesTarget);
    FIELD(_value);
    FIELD(_runesValueObject);
    FIELD(_background);
    FIELD(_container);
    FIELD(_velmarRankDisplay);
}

// With an inactive owner the call returns at once and the header keeps its text. Otherwise both
// routines are stopped, since the bar runs under a handle of its own.
void RunesTooltip::Show(int value, bool showBalls, Vec3 position) {
    if (!Owner().IsActive()) return;
    _animation.Stop();
    _bar.Stop();
    _runningAnimation = false;
    _showBalls = showBalls;
    // The header goes back to what it showed before these runes, until they land.
    _velmarRankDisplay->SetRunesText(GlobalStatsManager::GetPlayerSave().GetCurrencyValue(ECurrencyType::HardCurrency) -
                                     value);
    _runesValueObject->SetPosition(position);
    _animation = StartRoutine(AnimationRoutine(value, 0, position));
    SetValue(value);
}

// After a call without balls this does nothing, so the container which that call opened stays up.
void RunesTooltip::Hide() {
    if (!_showBalls) return;
    _container->SetActive(false);
    if (_background) _background->SetActive(false);
}

void RunesTooltip::SetValue(int value) {
    _valueNumber = value;
    _value->SetText(std::to_string(value));
}

// Fills the pool on the first call and returns early on later ones. The copies hang under the
// template's parent, which AnimationRoutine moves to the reward, so the anchored position zero is
// where a flight begins.
void RunesTooltip::SetupBalls(Vec3) {
    if (_setup) return;
    _setup = true;
    for (int i = 0; i < BallCount; ++i) {
        const Ref<SceneObject> ball = Instantiate(_runesBallRef, _runesBallRef->Parent());
        ball->SetLocalScale(Vec3(1));
        RectTransform::Of(*ball)->SetAnchoredPosition({0, 0});
        ball->SetActive(false);
        _runesBalls.push_back(ball);
    }
    _runesBallRef->SetActive(false);
}

Routine RunesTooltip::AnimationRoutine(int value, float wait, Vec3 position) {
    // Raised before BarRoutine starts, because the wait loop below ends as soon as it reads false.
    _runningAnimation = true;
    _runesBallRef->Parent()->SetPosition(position);
    if (_showBalls) SetupBalls(position);
    co_await Seconds(wait);

    _container->SetActive(true);
    if (_background) _background->SetActive(true);
    if (_showBalls) {
        // SetupBalls has filled the pool by now, so front() has a ball to return.
        _runesBalls.front()->SetActive(true);
        KillTweens(_runesValueObject);
        _runesValueObject->SetLocalScale({1, 0, 1});
        TweenScaleY(_runesValueObject, 1, FoldSeconds).SetEase(EEase::OutBounce);
    }
    _bar = StartRoutine(BarRoutine(value));

    while (_runningAnimation) co_await NextFrame();
    co_await Seconds(0.4f);

    if (_valueNumber > 0 && _showBalls) {
        KillTweens(_runesValueObject);
        TweenScaleY(_runesValueObject, 0, FoldSeconds).SetEase(EEase::OutBounce);
        co_await Seconds(0.4f);
    }
    if (!_showBalls) co_return;
    co_await Seconds(0.15f);
    Hide();
}

Routine RunesTooltip::BarRoutine(int gained) {
    // With 130 runes held after a gain of 30, the count starts at 100 and takes 30 steps to end at
    // 130.
    const int held = GlobalStatsManager::GetPlayerSave().GetCurrencyValue(ECurrencyType::HardCurrency);
    int counted = held - gained;
    int left = gained;
    _velmarRankDisplay->SetRunesText(counted);
    _velmarRankDisplay->OpenCurrency(ECurrencyType::HardCurrency);
    ActivateBall(0.2f, 1);
    co_await Seconds(0.25f);
    // The fill's rise rings once through the whole count: started at every rune, it would only buzz.
    if (left > 0) StringSoundExtension::Play(Sound::Instance()->BarFill);
    while (left > 0) {
        ++counted;
        --left;
        _velmarRankDisplay->SetRunesText(counted);
        ActivateBall(0.2f, 1);
        co_await Seconds(0.01f);
    }
    co_await Seconds(1);
    _velmarRankDisplay->CloseCurrency(ECurrencyType::HardCurrency);
    ballIndex = 0;
    _velmarRankDisplay->UpdateCurrencies();
    // Lets AnimationRoutine out of its wait loop, so it comes last, once the header has been
    // refreshed.
    _runningAnimation = false;
}

void RunesTooltip::ActivateBall(float interval, float value) {
    StringSoundExtension::Play(Sound::Instance()->BallTravel);
    if (!_runesBalls.empty()) {
        const Ref<SceneObject> ball = _runesBalls.at(ballIndex);
        // A flight takes 0.2 seconds and launches may come 0.01 seconds apart, so the round of 19
        // balls can come back to one still in the air. Its old tween has to go before it starts
        // again from zero.
        KillTweens(ball);
        ball->SetActive(true);
        RectTransform::Of(*ball)->SetAnchoredPosition({0, 0});
        TweenJump(ball, _runesTarget->Owner().Position(), Random::Range(LowestArc, HighestArc), 1, interval)
            .SetEase(EEase::InSine)
            .OnComplete([ball] {
                if (ball) ball->SetActive(false);
            });
        // The last ball stays out of the round, so that one that has just left is never sent again at once.
        ballIndex = (ballIndex + 1) % (static_cast<int>(_runesBalls.size()) - 1);
    }
    ActivateCenterNumber(value);
}

void RunesTooltip::ActivateCenterNumber(float deduction) {
    // BarRoutine launches one ball before its loop and one more for each rune. A gain of 3
    // therefore gives 2, 1, 0 and then -1, which the reset at the end turns back into 0.
    SetValue(_valueNumber - static_cast<int>(deduction));
    if (_valueNumber > 0) return;
    KillTweens(_runesValueObject);
    TweenScaleY(_runesValueObject, 0, FoldSeconds).SetEase(EEase::OutBounce);
    SetValue(0);
}
