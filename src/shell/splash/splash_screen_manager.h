#pragma once

#include "engine/audio/sound_path.h"
#include "engine/scene/component.h"

class Image;

// The first scene. It makes the game-wide settings, shows the publisher's logo, the game's title with its chime and
// the sound makers' logo, one state after another, frame by frame, and then loads the launcher. It cannot be skipped.
class SplashScreenManager : public Component {
public:
    enum class State { Kvx, KvxFADEOUT, KvxBGFADEOUT, DELAY, FADEIN, SUSTAIN, FADEOUT, END };

    static void Describe(TypeInfo<SplashScreenManager>& type);

    State CurrentState() const { return _state; }

private:
    void OnStart() override;
    void Update() override;

    // Time past a threshold is dropped: the next state starts from 0.
    void GoTo(State next);
    Routine TransitionToLoadingScreen();
    static void LoadKvxScene();

    Ref<Image> _splashImage;
    float _delayDuration = 0.5f;
    float _fadeInDuration = 0.5f;
    float _sustainDuration = 3;
    float _fadeOutDuration = 0.5f;
    // The publisher's logo is held this long. It and its background then each get half as long again to go.
    float _kvxDuration = 5;
    float _timeToWaitBeforeLoadingScreen = 1;  // Kept with the scene; the sequence has its own timing.
    SoundPath _logoChime;
    Ref<Image> _kvxLogo;
    Ref<Image> _kvxBG;
    Ref<Image> _middlewareLogo;

    State _state = State::Kvx;
    float _timer = 0;
    bool _isShowingMiddlewareLogo = false;
};
