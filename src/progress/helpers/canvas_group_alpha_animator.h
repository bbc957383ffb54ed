#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

class CanvasGroup;

// Fades a group of widgets in and out, quickly at first and then ever more gently.
class CanvasGroupAlphaAnimator : public Component {
public:
    static void Describe(TypeInfo<CanvasGroupAlphaAnimator>& type);

    // At once. A later fade starts from where the last one ended, not from what Show set.
    void Show();
    // At once, but only for a group that starts hidden.
    void Hide();

    void FadeIn();
    void FadeOut();
    // In, then out.
    void Blink();

private:
    void OnStart() override;
    void Fade(float targetAlpha, float speed, bool goOutAfter);
    Routine AlphaAnimation(float targetAlpha, float speed, bool goOutAfter);

    float _fadeInSpeed = 0;
    float _fadeOutSpeed = 0;
    bool _startHiden = false;
    Ref<CanvasGroup> _canvasGroup;

    float _currentAlpha = 1;
    RoutineHandle _animationRoutine;
};
