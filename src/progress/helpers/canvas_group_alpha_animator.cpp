/*
 * Moves a canvas group's alpha towards 0 or 1 over several frames. FadeIn, FadeOut and Blink go
 * through Fade, which keeps a single routine running, and that routine carries its progress in
 * _currentAlpha.
 */
#include "progress/helpers/canvas_group_alpha_animator.h"

#include "engine/core/time.h"
#include "engine/reflection/describe.h"
#include "engine/ui/canvas_group.h"

REGISTER_TYPE(CanvasGroupAlphaAnimator) {
    FIELD(_fadeInSpeed);
    FIELD(_fadeOutSpeed);
    FIELD(_startHiden);
    FIELD(_canvasGroup);
    METHOD(Show);
    METHOD(Hide);
    METHOD(FadeIn);
    METHOD(FadeOut);
    METHOD(Blink);
}

void CanvasGroupAlphaAnimator::OnStart() { Hide(); }

void CanvasGroupAlphaAnimator::Show() { _canvasGroup->SetAlpha(1); }

void CanvasGroupAlphaAnimator::Hide() {
    if (!_startHiden) return;
    _currentAlpha = 0;
    _canvasGroup->SetAlpha(0);
}

void CanvasGroupAlphaAnimator::FadeIn() { Fade(1, _fadeInSpeed, false); }

void CanvasGroupAlphaAnimator::FadeOut() { Fade(0, _fadeOutSpeed, false); }

void CanvasGroupAlphaAnimator::Blink() { Fade(1, _fadeInSpeed, true); }

void CanvasGroupAlphaAnimator::Fade(float targetAlpha, float speed, bool goOutAfter) {
    // The old routine must end first, or two of them would pull _currentAlpha in different
    // directions.
    _animationRoutine.Stop();
    _animationRoutine = StartRoutine(AlphaAnimation(targetAlpha, speed, goOutAfter));
}

Routine CanvasGroupAlphaAnimator::AlphaAnimation(float targetAlpha, float speed, bool goOutAfter) {
    while (!Approximately(_currentAlpha, targetAlpha)) {
        // Closes a share of the remaining gap: at speed 5 and 0.02 s a frame, 0 goes to 0.1, then
        // 0.19. The speed must be above 0, or the loop never ends.
        _currentAlpha = Lerp(_currentAlpha, targetAlpha, Time::Delta() * speed);
        _canvasGroup->SetAlpha(_currentAlpha);
        co_await NextFrame();
    }
    // As a part of this routine, so that the one handle stops it even when the group was fully shown to begin with.
    if (goOutAfter) co_await AlphaAnimation(0, _fadeOutSpeed, false);
}
