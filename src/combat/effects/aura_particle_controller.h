#pragma once

#include "engine/scene/component.h"

class ParticleSystem;
class SpriteRenderer;

// Gives particles the shape and facing of a character, so that they trail it as after-images.
class AuraParticleController : public Component {
public:
    static void Describe(TypeInfo<AuraParticleController>& type);

    const Ref<SpriteRenderer>& GetSpriteRenderer() const { return _spriteRenderer; }
    void SetSpriteRenderer(Ref<SpriteRenderer> renderer) { _spriteRenderer = renderer; }

private:
    void OnStart() override;
    Routine CopySprite();

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<ParticleSystem> _particles;
    Vec3 _flip{1, 0, 0};  // The particles are mirrored with the sprite if x is set.
};
