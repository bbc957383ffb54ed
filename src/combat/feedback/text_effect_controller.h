#pragma once

#include "combat/effects/effect_controller_base.h"
#include "combat/effects/effect_parameters.h"

class Canvas;
class EffectData;
class Label;

// A floating word that pops up over a character, waits and fades.
class TextEffectController : public EffectControllerBase {
public:
    static void Describe(TypeInfo<TextEffectController>& type);
    // Says "dodge" a little above `origin`, a place under `parent`. Empty data is skipped.
    static void ShowDodge(Ref<EffectData> data, Ref<SceneObject> parent, Vec3 origin);

    using EffectControllerBase::PlayEffect;
    void PlayEffect(const TextEffectParameters& parameters);

private:
    Routine Animate();

    Ref<Canvas> _canvas;
    Ref<Label> _textMesh;
    Ref<SceneObject> _pivot;
};
