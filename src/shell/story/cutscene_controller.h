#pragma once

#include "engine/audio/sound_path.h"
#include "engine/scene/component.h"

// Runs a scene that is all animation, with its music, and then goes to the menu.
class CutsceneController : public Component {
public:
    static void Describe(TypeInfo<CutsceneController>& type);

    void GoToMenu();

private:
    void OnStart() override;
    Routine PlayThrough();

    float _animationTime = 5;
    SoundPath _music;
};
