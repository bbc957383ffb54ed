#pragma once

#include "enemies/bosses/death/death_routine.h"
#include "engine/audio/sound_path.h"

// The boss drifts to the middle of the arena and plays its "Death" there, amid explosions. The body stays.
class BossMelqoDeathRoutine : public BossWreckDeathRoutine {
public:
    static void Describe(TypeInfo<BossMelqoDeathRoutine>& type);

private:
    Routine DeathRoutine() override;

    SoundPath DeathSound;
    Ref<SceneObject> _arenaCenter;
};
