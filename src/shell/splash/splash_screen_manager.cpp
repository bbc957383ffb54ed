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
    FIELD(_logoChime);
    FIELD(_kvxLogo);
    FIELD(_kvxBG);
    FIELD(_middlewareLogo);
}

void SplashScreenManager::OnStart() {
    constexpr int FrameRate = 60;
    // Enough that the pools never grow during play.
    constexpr int TweenCapacity = 3000;

    for (const auto& image : {_splashImage, _middlewareLogo}) image->SetColor({1, 1, 1, 0});
    Application::SetTargetFrameRate(FrameRate);
    MusicManager::Instance().LoadVolumePrefs();
    Tween::SetCapacity(TweenCapacity, TweenCapacity);
    StartRoutine(Play());
}

Routine SplashScreenManager::Play() {
    co_await Seconds(_kvxDuration);
    _kvxBG->SetColor(Color::Black);
    _kvxLogo->SetColor(Color::White);
    co_await Fade(_kvxLogo, 0, _fadeOutDuration, _kvxDuration / 2);
    co_await Fade(_kvxBG, 0, _fadeOutDuration, _kvxDuration / 2);

    co_await Seconds(_delayDuration);
    StringSoundExtension::Play(_logoChime);
    co_await Fade(_splashImage, 1, _fadeInDuration, _fadeInDuration);
    co_await Seconds(_sustainDuration);
    co_await Fade(_splashImage, 0, _fadeOutDuration, _fadeOutDuration);

    co_await TransitionToLoadingScreen();
}

Routine SplashScreenManager::Fade(Ref<Image> image, float alpha, float rampSeconds, float seconds) {
    for (float time = 0; time < seconds;) {
        co_await NextFrame();
        time += Time::Delta();
        image->SetAlpha(Lerp(1 - alpha, alpha, Clamp01(time / rampSeconds)));
    }
    image->SetAlpha(alpha);
}

Routine SplashScreenManager::TransitionToLoadingScreen() {
    const Sequence logo = Sequence::Create(this);
    logo.AppendInterval(0.5f).Append(TweenAlpha(_middlewareLogo, 1, 1));
    logo.AppendInterval(1.5f).Append(TweenAlpha(_middlewareLogo, 0, 0.5f));
    co_await logo;
    LoadingManager::GoToKvxLauncher();
}
