/*
 * Plays effects from pools, one for each visual template. A request goes through Take, which finds
 * or builds the pool, then the object is placed, activated and played. The listener that
 * GenerateNewObject attached brings it back through PutBack when it reports its end. An object
 * waits in its pool inactive, under the manager, with its rotation and scale reset, and the play
 * methods rely on that. Sound is played separately from the object, so data without a visual can
 * still be heard.
 */
#include "combat/effects/effects_manager.h"

#include "combat/effects/effect_data.h"
#include "combat/feedback/damage_text_effect_controller.h"
#include "combat/feedback/text_effect_controller.h"
#include "engine/core/statics.h"
#include "engine/reflection/describe.h"
#include "progress/audio/sound.h"

namespace {

constexpr int FirstPoolSize = 3;
constexpr float DamageTextScale = 0.01f;

struct FirstManager {
    Ref<EffectsManager> manager;
};

// Activation comes first, because animators and routines need an active object.
void Start(Ref<EffectControllerBase> effect) {
    effect->Owner().SetActive(true);
    effect->PlayEffect();
}

}  // namespace

REGISTER_TYPE(EffectsManager) {
    // Others may play an effect as they are created.
    PRIORITY(-50);
}

Ref<EffectsManager> EffectsManager::Instance() { return Static<FirstManager>().manager; }

void EffectsManager::OnCreate() {
    // A later manager removes its whole object and leaves the first in charge.
    if (Instance()) return Destroy(&Owner());
    Static<FirstManager>().manager = this;
}

// The position is given twice because, without a parent, the local one is read as a place in the
// world, and the other is for the sound. Unless the data is empty, a manager must exist.
void EffectsManager::PlayAt(Ref<EffectData> data, Vec3 position, Quat rotation) {
    if (data) Instance()->PlayOneShot(data, {.localPosition = position, .worldPosition = position, .rotation = rotation});
}

// The parent must not be empty. The place of the sound is worked out now, so a delayed sound is
// heard where the parent was at the call, even if it has moved since.
void EffectsManager::PlayOn(Ref<EffectData> data, Ref<SceneObject> parent, Vec3 localPosition, float delay) {
    if (!data) return;
    Instance()->PlayOneShot(data, {.parent = parent,
                                   .localPosition = localPosition,
                                   .worldPosition = parent->TransformPoint(localPosition),
                                   .delay = delay});
}

// The type picks both the record and what is played: `sound` ignores the visual, and `particle`
// does not play the data's own sound.
void EffectsManager::PlayEffect(Ref<EffectData> data, const IEffectParametersBase& parameters, EEffectType type) {
    switch (type) {
        case EEffectType::sound:
            StringSoundExtension::Play(data->SoundEffect(), std::get<SoundEffectParameters>(parameters).worldPosition);
            break;
        case EEffectType::particle: PlayParticles(*data, std::get<ParticlesEffectParameters>(parameters)); break;
        case EEffectType::oneShot: PlayOneShot(data, std::get<OneShotEffectParameters>(parameters)); break;
        case EEffectType::damageText: PlayDamageText(*data, std::get<DamageTextEffectParameters>(parameters)); break;
        case EEffectType::text: PlayText(*data, std::get<TextEffectParameters>(parameters)); break;
        // Nothing is returned here, so the caller would have no object with which to end a loop.
        case EEffectType::loopingAnimation: break;
    }
}

Ref<EffectControllerBase> EffectsManager::PlayLoopingEffect(Ref<EffectData> data,
                                                            const IEffectParametersBase& parameters, EEffectType type) {
    // Copies the four fields that both records share and leaves the delay at its default of -1, so
    // a delay in a one-shot record is ignored.
    const auto playNow = [&](const auto& place) {
        return PlayOneShot(data, {place.parent, place.localPosition, place.worldPosition, place.rotation});
    };
    switch (type) {
        case EEffectType::particle: return PlayParticles(*data, std::get<ParticlesEffectParameters>(parameters));
        case EEffectType::oneShot: return playNow(std::get<OneShotEffectParameters>(parameters));
        case EEffectType::loopingAnimation: return playNow(std::get<LoopingAnimationEffectParameters>(parameters));
        default: return {};
    }
}

// Pools are keyed by the template, so two data that share one also share the answer. Without a
// pool, `at` throws.
Ref<EffectControllerBase> EffectsManager::GetEffectByEffectData(Ref<EffectData> data) {
    return _effectPools.at(data->VisualEffect()).GetObjectInUse();
}

Ref<EffectControllerBase> EffectsManager::PlayParticles(const EffectData& data,
                                                        const ParticlesEffectParameters& parameters) {
    const auto effect = Take(data);
    if (!effect) return {};
    // The parent is set before the position, which is relative to it, and the start comes last so
    // that the object is not seen in its old place.
    effect->Owner().SetParent(parameters.parent);
    effect->Owner().SetLocalPosition(parameters.localPosition);
    Start(effect);
    return effect;
}

Ref<EffectControllerBase> EffectsManager::PlayOneShot(Ref<EffectData> data, const OneShotEffectParameters& parameters) {
    const auto effect = Take(*data);
    if (effect) {
        SceneObject& object = effect->Owner();
        if (parameters.parent) {
            object.SetParent(parameters.parent);
            object.SetLocalPosition(parameters.localPosition);
        } else {
            // The object is still under the manager here, so the position has to be set in world
            // space.
            object.SetPosition(parameters.localPosition);
        }
        object.SetRotation(parameters.rotation);
    }

    // The object has already been taken and placed. During a delay it stays inactive but counts as
    // in use, so no other call can get it. A delay of 0 goes this way too.
    if (parameters.delay >= 0) {
        StartRoutine(PlayDelayed(data, parameters, effect));
    } else {
        if (effect) Start(effect);
        StringSoundExtension::Play(data->SoundEffect(), parameters.worldPosition);
    }
    return effect;
}

// The record is taken by value because the routine outlives the call, and a reference to the
// caller's record would dangle. The effect is empty when the data has only a sound.
Routine EffectsManager::PlayDelayed(Ref<EffectData> data, OneShotEffectParameters parameters,
                                    Ref<EffectControllerBase> effect) {
    co_await Seconds(parameters.delay);
    if (effect) Start(effect);
    StringSoundExtension::Play(data->SoundEffect(), parameters.worldPosition);
}

void EffectsManager::PlayDamageText(const EffectData& data, const DamageTextEffectParameters& parameters) {
    const auto number = Take(data).As<DamageTextEffectController>();
    // Set on each play, since PutBack returns the scale to 1. The visual must exist and carry a
    // DamageTextEffectController, as neither is checked.
    number->Owner().SetLocalScale(Vec3(DamageTextScale));
    number->Owner().SetActive(true);
    number->PlayEffect(parameters);
    StringSoundExtension::Play(data.SoundEffect(), parameters.worldPosition);
}

void EffectsManager::PlayText(const EffectData& data, const TextEffectParameters& parameters) {
    const auto word = Take(data).As<TextEffectController>();
    // Comes before the sound, which is heard at the word's own position. The record has only a
    // position under a parent.
    word->PlayEffect(parameters);
    StringSoundExtension::Play(data.SoundEffect(), word->Owner().Position());
}

// Empty when the data has no visual or the template has no effect controller on its root.
Ref<EffectControllerBase> EffectsManager::Take(const EffectData& data) {
    return data.VisualEffect() ? ValidateObjectPool(data.VisualEffect()).GetObject() : nullptr;
}

EffectsManager::Pool& EffectsManager::ValidateObjectPool(Ref<SceneObject> visual) {
    if (const auto known = _effectPools.find(visual); known != _effectPools.end()) return known->second;
    // The pool keeps this function to make more objects later, so the template is captured by
    // value. The first three are made with it too.
    const auto generate = Bind(this, [this, visual] { return GenerateNewObject(visual); });
    std::vector<Ref<EffectControllerBase>> first(FirstPoolSize);
    std::ranges::generate(first, generate);
    // A reference into an unordered_map stays valid when other pools are added.
    return _effectPools.try_emplace(visual, std::move(first), generate).first->second;
}

Ref<EffectControllerBase> EffectsManager::GenerateNewObject(Ref<SceneObject> visual) {
    const auto object = Instantiate(visual, Owner());
    object->SetActive(false);
    const auto effect = object->GetComponent<EffectControllerBase>();
    if (!effect) return {};
    // Attached once, when the object is made, and kept through all its plays, so one end leads to
    // one return.
    effect->OnEffectFinish.AddListener(
        Bind(this, [this, visual](Ref<EffectControllerBase> finished) { PutBack(visual, finished); }));
    return effect;
}

void EffectsManager::PutBack(Ref<SceneObject> visual, Ref<EffectControllerBase> effect) {
    Pool& pool = _effectPools.at(visual);
    // Its caller may stop an effect that has just ended by itself.
    if (!pool.IsInUse(effect)) return;

    SceneObject& object = effect->Owner();
    object.SetActive(false);
    // An effect that rode on something else goes back under the manager. Rotation and scale are
    // reset after the move, as they are relative to the parent. The position is left, since the
    // next play sets it.
    if (object.Parent() != &Owner()) object.SetParent(Owner(), false);
    object.SetLocalRotation(Quat(1, 0, 0, 0));
    object.SetLocalScale(Vec3(1));
    // Last, so that the object is inactive and reset before it can be taken again.
    pool.ReleaseObject(effect);
}
