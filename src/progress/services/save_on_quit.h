#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

// Holds the first request to quit back until the game is saved, here and in the cloud. The hub makes one.
class SaveOnQuit : public Component {
public:
    static void Describe(TypeInfo<SaveOnQuit>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;
    bool MayQuit();
    Routine DelayedQuit();

    RoutineHandle _delayedQuit;
    bool _isQuitting = false;
};
