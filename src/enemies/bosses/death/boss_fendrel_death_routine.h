#pragma once

#include "enemies/bosses/death/death_routine.h"

class CharacterAnimationController;
class SpriteBlinker;

// Rocks fall, a long run of explosions follows, and the boss plays its "Death" where it stands. The body stays under
// the boss's root, which must therefore stay active: its stats need `_destroyOnDeath` false.
class BossFendrelDeathRoutine : public BossDeathRoutine {
public:
    static void Describe(TypeInfo<BossFendrelDeathRoutine>& type);
    BossFendrelDeathRoutine() { _maxTime = 0.3f; }

private:
    void Prepare() override;
    Routine DeathRoutine() override;
    Vec3 ExplosionPoint() override { return Owner().Position() + ScatterDirection() + _explosionsOffset; }

    Ref<CharacterAnimationController> _animController;
    Ref<SpriteBlinker> _blinker;
    Ref<SceneObject> _fallingRocks;
    Vec3 _explosionsOffset{};
};
