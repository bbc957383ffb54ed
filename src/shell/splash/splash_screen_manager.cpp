/*
 * Runs a chain of timed states from Update: every state but the last has one threshold, and
 * passing it restarts the timer and moves on. The last fade hands over to a routine, which shows
 * one more logo through a tween sequence and then asks LoadingManager for the launcher. The state
 * and its timer are all that carries the chain from one frame to the next.
 */
#include "shell/splash/splash_screen_manager.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/reflection/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "progress/audio/music_manager.h"
#include "progress/audio/sound.h"
#include "run/loading/loading_manager.h"

REGISTER_TYPE(SplashScreenManager) {
    FIELD(_splashImage);
    FIELD(_delayDuration);
    FIELD(_fadeInDuration);
    FIELD(_sustainDuration);
    FIELD(_fadeOutDuration);
    FIELD(_kvxDuration);
    FIELD(_timeToWaitBeforeLoadingScreen);
    FIELD(_logoChime);
    FIELD(_kvxLogo);
    FIELD(_kvxBG);
    FIELD(_middlewareLogo);
}

void SplashScreenManager::OnStart() {
    constexpr int FrameRate = 60;
    // Enough that the pools never grow during play.
    constexpr int TweenCapacity = 3000;

    // White with alpha 0 leaves the pictures' own colours alone, so later steps need to move only
    // the alpha.
    for (const auto& image : {_splashImage, _middlewareLogo}) image->SetColor({1, 1, 1, 0});
    _isShowingMiddlewareLogo = false;
    Application::SetTargetFrameRate(FrameRate);
    MusicManager::Instance().LoadVolumePrefs();
    Tween::SetCapacity(TweenCapacity, TweenCapacity);
}

namespace {
// Alphas below 0 show as clear, so a fade may end well before its state does.
void Fade(Image& image, float alpha) { image.SetAlpha(Clamp01(alpha)); }
}  // namespace

void SplashScreenManager::GoTo(State next) {
    _state = next;
    _timer = 0;
}

// At most one change of state happens in a frame, because every case returns. With the default
// durations the states last 5, 2.5, 2.5, 0.5, 0.5, 3 and 0.5 seconds, about 14.5 in all before the
// routine starts.
void SplashScreenManager::Update() {
    _timer += Time::Delta();
    const float t = _timer;
    switch (_state) {
        case State::Kvx:
            if (t < _kvxDuration) return;
            _kvxBG->SetColor(Color::Black);
            _kvxLogo->SetColor(Color::White);
            return GoTo(State::KvxFADEOUT);
        case State::KvxFADEOUT:
            // The state lasts half of _kvxDuration, but the fade is measured by _fadeOutDuration.
            // With 5 and 0.5 the logo is at alpha 0.5 after 0.25 seconds and clear after 0.5, and
            // the state still runs to 2.5.
            if (t < _kvxDuration * 0.5f) return Fade(*_kvxLogo, 1 - t / _fadeOutDuration);
            _kvxLogo->SetAlpha(0);
            return GoTo(State::KvxBGFADEOUT);
        case State::KvxBGFADEOUT:
            if (t < _kvxDuration * 0.5f) return Fade(*_kvxBG, 1 - t / _fadeOutDuration);
            _kvxBG->SetAlpha(0);
            return GoTo(State::DELAY);
        case State::DELAY:
            if (t < _delayDuration) return;
            StringSoundExtension::Play(_logoChime);
            return GoTo(State::FADEIN);
        case State::FADEIN:
            // A duration of 0 never reaches the division, because t < 0 is false.
            if (t < _fadeInDuration) return Fade(*_splashImage, t / _fadeInDuration);
            // The last frame under the threshold may leave the alpha short of 1, so the end value
            // is set outright.
            _splashImage->SetAlpha(1);
            return GoTo(State::SUSTAIN);
        case State::SUSTAIN:
            if (t >= _sustainDuration) GoTo(State::FADEOUT);
            return;
        case State::FADEOUT:
            if (t < _fadeOutDuration) return Fade(*_splashImage, 1 - t / _fadeOutDuration);
            _splashImage->SetAlpha(0);
            // Starts once, because END, set right after it, does nothing on later frames.
            StartRoutine(TransitionToLoadingScreen());
            return GoTo(State::END);
        case State::END: return;
    }
}

Routine SplashScreenManager::TransitionToLoadingScreen() {
    // Set before the sequence is made, or the loop below would end at its first check and load the
    // launcher at once.
    _isShowingMiddlewareLogo = true;
    const Sequence logo = Sequence::Create(this);
    logo.AppendInterval(0.5f).Append(TweenAlpha(_middlewareLogo, 1, 1)).AppendInterval(1.5f);
    // This fade is a tween of its own beside the sequence, so the 0.5 seconds appended next give
    // it time to finish. The whole sequence takes 0.5 + 1 + 1.5 + 0.5 = 3.5 seconds.
    logo.AppendCallback(Bind(this, [this] { TweenAlpha(_middlewareLogo, 0, 0.5f); }));
    logo.AppendInterval(0.5f).OnComplete(Bind(this, [this] { _isShowingMiddlewareLogo = false; }));
    while (_isShowingMiddlewareLogo) co_await NextFrame();
    LoadKvxScene();
}

void SplashScreenManager::LoadKvxScene() { LoadingManager::GoToKvxLauncher(); }
