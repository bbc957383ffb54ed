#pragma once

#include "engine/scene/component.h"

class Image;

// Flashes the edges of the screen when the player is hurt.
class DamageScreenEffect : public Component {
public:
    static void Describe(TypeInfo<DamageScreenEffect>& type);

    void Damage();

private:
    void OnCreate() override;
    void SetAlpha(float alpha);
    Routine WaitToFade();

    Ref<Image> _effect;
    RoutineHandle _fadeRoutine;
};
