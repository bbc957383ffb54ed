#pragma once

#include "engine/audio/sound_path.h"
#include "engine/scene/component.h"

class Image;

// The first scene. It makes the game-wide settings, shows the publisher's logo, the game's title with its chime and
// the sound makers' logo, and then loads the launcher. It cannot be skipped.
class SplashScreenManager : public Component {
public:
    static void Describe(TypeInfo<SplashScreenManager>& type);

private:
    void OnStart() override;

    Routine Play();
    Routine TransitionToLoadingScreen();
    // Lasts `seconds`, over the first `rampSeconds` of which the image's alpha goes to `alpha` from its opposite.
    static Routine Fade(Ref<Image> image, float alpha, float rampSeconds, float seconds);

    Ref<Image> _splashImage;
    float _delayDuration = 0.5f;
    float _fadeInDuration = 0.5f;
    float _sustainDuration = 3;
    float _fadeOutDuration = 0.5f;
    // The publisher's logo is held this long. It and its background then each get half as long again to go.
    float _kvxDuration = 5;
    SoundPath _logoChime;
    Ref<Image> _kvxLogo;
    Ref<Image> _kvxBG;
    Ref<Image> _middlewareLogo;
};
