#pragma once

#include "combat/effects/effect_controller_base.h"
#include "combat/effects/effect_parameters.h"

class Canvas;
class Image;
class Label;

// Counts the numbers of the burst that one character is taking.
struct DamageEffect {
    void ResetIfNeeded(float time);
    void Increment(float time);

    float LastTime = 0;
    int Count = 0;
};

// A floating damage number. Those that follow each other on one character fan out instead of piling up.
class DamageTextEffectController : public EffectControllerBase {
public:
    static void Describe(TypeInfo<DamageTextEffectController>& type);
    // Forgets the bursts of the last level.
    static void ClearAll();
    // The direction at an angle clockwise from straight up.
    static Vec3 GetRotation(float angle);

    using EffectControllerBase::PlayEffect;
    void PlayEffect(const DamageTextEffectParameters& parameters);

private:
    // Gives the direction in which the number is to move.
    Vec3 TakePlaceInFan(const DamageTextEffectParameters& parameters);
    Routine Animate(Vec3 direction, float startScale);

    Ref<Canvas> _canvas;
    Ref<Label> _textMesh;
    Ref<SceneObject> _pivot;
    Ref<Image> _critImage;
    Ref<Image> _precisionImage;
    Color _buffColor;
    Color _nerfColor;
};
