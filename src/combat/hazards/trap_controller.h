#pragma once

#include "engine/audio/sound_path.h"
#include "engine/scene/component.h"

class ParticleSystem;
class Sprite;

// Snaps shut on the first character who steps in, hurts it and holds it for a while. Then it is gone.
class TrapController : public Component {
public:
    static void Describe(TypeInfo<TrapController>& type);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override { LetGo(); }
    Routine Hold();
    void LetGo();

    int damage = 0;
    float duration = 0;
    Ref<Sprite> activatedSprite;
    SoundPath _sound;
    Ref<ParticleSystem> _hitParticle;

    bool used = false;
    Ref<SceneObject> _victim;
};
