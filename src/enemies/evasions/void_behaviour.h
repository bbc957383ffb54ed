#pragma once

#include <unordered_set>

#include "engine/audio/sound_instance.h"
#include "engine/core/wired_event.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

class CharacterDataController;
class EffectControllerBase;
class HolloxEvasionConfig;
class VoidSlowController;

// The hole that Hollox leaves in the floor. It swallows the enemy shots that cross it and slows the enemies in it.
// When its time is up it bursts, and gives back one shot for each that it took, in a fan.
class VoidBehaviour : public Component {
public:
    static void Describe(TypeInfo<VoidBehaviour>& type);

    // Opens it. One that is still open bursts at its first time, and again at the new one.
    void Setup(Ref<HolloxEvasionConfig> config, Ref<CharacterDataController> controller);
    // Closes it without a burst.
    void StopVoid();

    WiredEvent<> OnVoidExploded;

private:
    void Update() override;
    Routine Lifetime(Ref<EffectControllerBase> look);
    void Explode();
    Routine FireVoidProjectileAllAtOnce(int count);
    void Close();

    LayerMask _layerMask;

    Ref<HolloxEvasionConfig> _config;
    Ref<CharacterDataController> _controller;
    Ref<VoidSlowController> _slowArea;
    float _totalDuration = 0;
    bool _ignore = true;
    Vec2 _size{};
    // Of the shots swallowed. A pooled shot that comes round again is let through.
    std::unordered_set<Ref<Collider>> _colliders;
    SoundInstance _voidIdleSFX;
};
