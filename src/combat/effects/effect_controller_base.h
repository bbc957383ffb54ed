#pragma once

#include "engine/core/wired_event.h"
#include "engine/scene/component.h"

// The root of a pooled effect object.
class EffectControllerBase : public Component {
public:
    static void Describe(TypeInfo<EffectControllerBase>& type);

    virtual void PlayEffect();
    // Says that the effect is over, which returns it to its pool.
    void FinishEffect() { OnEffectFinish.Invoke(this); }

    WiredEvent<Ref<EffectControllerBase>> OnEffectFinish;
};
