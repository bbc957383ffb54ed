#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

class Animator;
class CanvasGroup;
class CanvasGroupAlphaAnimator;
class Image;
class StatsController;

// A character's life bar. It appears at the first hit, and a second fill trails behind the first to show what the hit
// took. It listens to its `_stats` by itself; without any it takes those of the character that it hangs under.
class LifebarCanvas : public Component {
public:
    // At this share of its health and below, a playable character's bar blinks.
    static constexpr float LowHealth = 0.33f;

    static void Describe(TypeInfo<LifebarCanvas>& type);

    // Moves the bar to the character's health. Of `value` only the sign counts: below 0 is a heal.
    void SetPercentage(float value);
    // Without animation. A full bar is hidden.
    void SetPercentageImediate(float percentage);

    void PlayDeathAnimation(float wait, float lifebarFade);
    void PlayEnterPortalAnimation();
    void PlayExitPortalAnimation();
    void Revive();

private:
    void OnCreate() override;

    void OnEnemyDeath();
    void UpdateBlink(float percentage);
    void StopAllAnimations();
    Routine AnimateFill();
    Routine Approach(float& value, Ref<Image> fill);
    Routine Blink();
    Routine FadeAway(float wait, float seconds);

    float _animationSpeed = 12;
    Ref<SceneObject> _pivot;
    Ref<Image> _barFill;
    Ref<Image> _bgBarFill;
    Ref<StatsController> _stats;
    Ref<CanvasGroupAlphaAnimator> _canvasGroupAnimation;
    Ref<Animator> _animator;
    Ref<CanvasGroup> _lifeBarBlinkCanvas;
    Ref<CanvasGroup> _parentCanvasGroup;
    bool _isCharacter = false;  // The bar of a playable character.

    RoutineHandle _animationRoutine;
    RoutineHandle _deathRoutine;
    RoutineHandle _lifeBarBlinkRoutine;
    Sequence _sequence;
    float _currentValue = 1;
    float _targetValue = 1;
    float _tempValue = 1;  // Of the trailing fill.
    bool _hidden = true;
};
