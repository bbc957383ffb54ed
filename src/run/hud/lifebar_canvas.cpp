/*
 * Animates a life bar from the damage events of its stats. A hit or heal sets one shared target;
 * the front fill glides to it first and the trailing fill follows after a pause. Death, revival
 * and the two portal moves each begin by stopping what the others left running, so they can cut in
 * on each other at any moment. The fills and the blinking run apart from those and are not stopped
 * by them.
 */
#include "run/hud/lifebar_canvas.h"

#include "combat/characters/character_data_controller.h"
#include "combat/damage/stats_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "progress/characters/character_sheet.h"
#include "progress/helpers/canvas_group_alpha_animator.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(LifebarCanvas) {
    FIELD(_animationSpeed);
    FIELD(_pivot);
    FIELD(_barFill);
    FIELD(_bgBarFill);
    FIELD(_stats);
    FIELD(_canvasGroupAnimation);
    FIELD(_animator);
    FIELD(_lifeBarBlinkCanvas);
    FIELD(_parentCanvasGroup);
    FIELD(_isCharacter);
    METHOD(SetPercentage);
    METHOD(SetPercentageImediate);
}

namespace {

constexpr float TrailDelay = 0.25f;
constexpr float BlinkInterval = 0.125f;

// How the bar lies while its character is inside a portal: high up and squashed flat.
const Vec3 PortalPosition{0, 140, 0};
const Vec3 PortalScale{2, 0, 1};

}  // namespace

void LifebarCanvas::OnCreate() {
    if (!_stats) _stats = GetComponentInParent<StatsController>();
    if (!_stats) return;
    _stats->OnTakeDamage.AddListener(Bind(this, &LifebarCanvas::SetPercentage));
    // A playable character's hub does this for its bar.
    if (!_isCharacter) _stats->OnDeath.AddListener(Bind(this, &LifebarCanvas::OnEnemyDeath));
}

// The wait and the fade time come from the character's sheet, so the object with the stats must
// carry a CharacterDataController as well.
void LifebarCanvas::OnEnemyDeath() {
    const auto sheet = _stats->GetComponent<CharacterDataController>()->GetCharacterSheet();
    PlayDeathAnimation(sheet->HealthBarDeathWait(), sheet->HealthBarFade());
}

void LifebarCanvas::SetPercentage(float value) {
    // A bar on an inactive object is left as it was: the fills, the target and `_hidden` keep
    // their values until a later call.
    if (!Owner().IsActive()) return;
    if (std::exchange(_hidden, false)) _canvasGroupAnimation->FadeIn();
    _targetValue = Clamp01(_stats->HealthPercentage());
    _animator->Play(value < 0 ? "Heal" : "TakeDamage");

    // In a run of hits the trail stays where the first one left it.
    if (!_animationRoutine.IsRunning()) _tempValue = _currentValue;
    // Must come after the check above. Stopped first, the routine would look idle at each hit and
    // the trail would jump to the front fill. With the bar at 1, a hit to 0.8 and a quick second
    // one to 0.5 leave the trail at 1, and it then shrinks from 1 to 0.5 in one go.
    _animationRoutine.Stop();
    _animationRoutine = StartRoutine(AnimateFill());
    UpdateBlink(_targetValue);
}

void LifebarCanvas::SetPercentageImediate(float percentage) {
    _animationRoutine.Stop();
    // All three move together, so the next hit animates from here and not from an older value.
    _currentValue = _targetValue = _tempValue = percentage;
    _barFill->SetFillAmount(percentage);
    _bgBarFill->SetFillAmount(percentage);
    // Remembered so that the next SetPercentage knows it has to fade the bar in.
    _hidden = percentage >= 1;
    _hidden ? _canvasGroupAnimation->Hide() : _canvasGroupAnimation->Show();
    UpdateBlink(percentage);
}

Routine LifebarCanvas::AnimateFill() {
    co_await Approach(_currentValue, _barFill);
    co_await Seconds(TrailDelay);
    co_await Approach(_tempValue, _bgBarFill);
}

// `value` refers to `_currentValue` or `_tempValue`, so a routine stopped halfway leaves its
// progress there for the next one. Each frame closes a share of the gap that is left: at speed 12
// and 1/60 s that is 0.2, so from 1 towards 0.5 it goes 0.9, 0.82 and so on.
Routine LifebarCanvas::Approach(float& value, Ref<Image> fill) {
    // Less than a pixel of the widest bar. Without it, the way down to zero would never end.
    constexpr float CloseEnough = 0.001f;
    while (std::abs(value - _targetValue) > CloseEnough) {
        value = Lerp(value, _targetValue, Time::Delta() * _animationSpeed);
        fill->SetFillAmount(value);
        co_await NextFrame();
    }
    // Closes the last sliver, so an empty bar ends at exactly 0.
    value = _targetValue;
    fill->SetFillAmount(value);
}

void LifebarCanvas::UpdateBlink(float percentage) {
    if (!_isCharacter || !_lifeBarBlinkCanvas) return;
    // 0.33 blinks, 0.34 does not, and neither does 0, so a dead character's bar keeps still.
    if (percentage > 0 && percentage <= LowHealth) {
        // A blink under way is left alone, or further hits would keep restarting its rhythm.
        if (!_lifeBarBlinkRoutine.IsRunning()) _lifeBarBlinkRoutine = StartRoutine(Blink());
    } else {
        _lifeBarBlinkRoutine.Stop();
        // The blink may have been stopped in its dark half, which would leave the bar invisible.
        _lifeBarBlinkCanvas->SetAlpha(1);
    }
}

Routine LifebarCanvas::Blink() {
    for (;;) {
        _lifeBarBlinkCanvas->SetAlpha(_lifeBarBlinkCanvas->Alpha() > 0 ? 0 : 1);
        co_await Seconds(BlinkInterval);
    }
}

void LifebarCanvas::PlayDeathAnimation(float wait, float lifebarFade) {
    StopAllAnimations();
    if (_parentCanvasGroup && Owner().IsActive()) _deathRoutine = StartRoutine(FadeAway(wait, lifebarFade));
}

Routine LifebarCanvas::FadeAway(float wait, float seconds) {
    co_await Seconds(wait);
    TweenAlpha(_parentCanvasGroup, 0, seconds);
}

void LifebarCanvas::PlayEnterPortalAnimation() {
    StopAllAnimations();
    if (!_pivot) return;
    // Dips and stretches for 0.17 s, then shoots up for 0.2 s, already flat after the first 0.1 s
    // of that.
    _sequence = Sequence::Create(this)
                    .Append(TweenLocalPosition(_pivot, {0, -6, 0}, 0.17f))
                    .Join(TweenScale(_pivot, Vec3(0.9f, 1.1f, 1), 0.17f))
                    .Append(TweenLocalPosition(_pivot, PortalPosition, 0.2f))
                    .Join(TweenScale(_pivot, PortalScale, 0.1f));
}

void LifebarCanvas::PlayExitPortalAnimation() {
    StopAllAnimations();
    if (!_pivot) return;
    // Sets the portal pose outright, so the way out looks the same even if the way in was cut
    // short or never played.
    _pivot->SetLocalScale(PortalScale);
    _pivot->SetLocalPosition(PortalPosition);
    _sequence = Sequence::Create(this)
                    .AppendInterval(0.15f)
                    .Append(TweenScale(_pivot, 1, 0.1f).SetEase(EEase::OutBack, 0.8f))
                    .Join(TweenLocalPosition(_pivot, Vec3(0), 0.25f).SetEase(EEase::OutBack, 0.8f));
}

void LifebarCanvas::Revive() {
    // Comes before the alpha is restored: a death fade still waiting or running would otherwise
    // take the bar away again.
    StopAllAnimations();
    if (_parentCanvasGroup) _parentCanvasGroup->SetAlpha(1);
}

// A death fade needs two stops: `_deathRoutine` while it waits, and the tweens of the group once
// it fades.
void LifebarCanvas::StopAllAnimations() {
    if (_pivot) KillTweens(_pivot);
    if (_parentCanvasGroup) KillTweens(_parentCanvasGroup);
    _deathRoutine.Stop();
    _sequence.Kill();
}
