#pragma once

#include <cstdint>

#include "engine/scene/component.h"

// Bends the game's time for a moment: the hit-stop of a heavy blow, and slow motion. The calls throw in a scene
// without one.
class TimeController : public Component {
public:
    static void Describe(TypeInfo<TimeController>& type);
    static Ref<TimeController> Instance();

    // Halts the game for a blink of real time. A pause that begins meanwhile is left alone.
    static void FreezeFrame();
    // Eases down to half speed.
    static void SlowDown();
    static void ResetSpeed();

private:
    void OnDisable() override;

    void Restart(RoutineHandle& handle, Routine routine);
    Routine Freeze();
    void Thaw();

    RoutineHandle _freezeRoutine;
    RoutineHandle _slowDownRoutine;
    RoutineHandle _resetRoutine;
    int64_t _freezeWrite = -1;  // Which write of the time scale began the freeze.
};
