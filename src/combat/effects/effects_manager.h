#pragma once

#include <unordered_map>

#include "combat/effects/effect_parameters.h"
#include "engine/scene/component.h"
#include "progress/helpers/object_pool.h"

class EffectControllerBase;
class EffectData;

// Plays every effect of a fight. It keeps a pool of objects for each visual template: an object is taken, placed and
// started, and comes back when it says that it is over. Data without a visual template is only heard.
class EffectsManager : public Component {
public:
    static void Describe(TypeInfo<EffectsManager>& type);
    // The first one created; empty in a scene without one.
    static Ref<EffectsManager> Instance();

    // The two commonest calls: a one-shot at a place in the world, or riding on an object. Empty data is skipped. The
    // delay is that of OneShotEffectParameters.
    static void PlayAt(Ref<EffectData> data, Vec3 position, Quat rotation = Quat(1, 0, 0, 0));
    static void PlayOn(Ref<EffectData> data, Ref<SceneObject> parent, Vec3 localPosition = {}, float delay = -1);

    // Throws when the record is not that of the type. A looping animation does not play here.
    void PlayEffect(Ref<EffectData> data, const IEffectParametersBase& parameters, EEffectType type);
    // For an effect that its caller ends: a particle effect, a one-shot (never delayed) or a looping animation.
    Ref<EffectControllerBase> PlayLoopingEffect(Ref<EffectData> data, const IEffectParametersBase& parameters,
                                                EEffectType type);
    // The object that was last taken for this data, which must have been played before.
    Ref<EffectControllerBase> GetEffectByEffectData(Ref<EffectData> data);

private:
    using Pool = ObjectPool<Ref<EffectControllerBase>>;

    void OnCreate() override;

    Ref<EffectControllerBase> PlayParticles(const EffectData& data, const ParticlesEffectParameters& parameters);
    Ref<EffectControllerBase> PlayOneShot(Ref<EffectData> data, const OneShotEffectParameters& parameters);
    Routine PlayDelayed(Ref<EffectData> data, OneShotEffectParameters parameters, Ref<EffectControllerBase> effect);
    void PlayDamageText(const EffectData& data, const DamageTextEffectParameters& parameters);
    void PlayText(const EffectData& data, const TextEffectParameters& parameters);

    Ref<EffectControllerBase> Take(const EffectData& data);
    Pool& ValidateObjectPool(Ref<SceneObject> visual);
    Ref<EffectControllerBase> GenerateNewObject(Ref<SceneObject> visual);
    void PutBack(Ref<SceneObject> visual, Ref<EffectControllerBase> effect);

    std::unordered_map<Ref<SceneObject>, Pool> _effectPools;
};
