#pragma once

#include "enemies/bosses/death/death_routine.h"

// The boss stands and burns, and vanishes in one last explosion.
class BossTankDeathRoutine : public BossWreckDeathRoutine {
public:
    static void Describe(TypeInfo<BossTankDeathRoutine>& type);

private:
    Routine DeathRoutine() override;

    Ref<SceneObject> _lastExplosion;
    Vec3 _lastExplosionOffset{};
};
