#pragma once

#include "engine/audio/sound_instance.h"
#include "engine/audio/sound_path.h"
#include "engine/scene/component.h"

// Lets content make a sound at its object: by itself whenever the object appears, or when an animation clip or a
// wired event calls it. A loop lasts until the component is disabled; any other sound rings out.
class SoundSource : public Component {
public:
    static void Describe(TypeInfo<SoundSource>& type);

    void Play();
    void Stop();
    // Plays another event once.
    void PlayOnce(SoundPath path);

private:
    void OnEnable() override;
    void OnDisable() override;

    SoundPath _event;
    bool _playOnEnable = true;
    SoundInstance _loop;
};
