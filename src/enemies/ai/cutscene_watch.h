#pragma once

#include "engine/core/callback.h"

// Calls `onStart` and `onEnd` as cutscenes begin and end in this scene. If a line of dialogue is up already, `onStart`
// is called at once, and never again. Bind both to their owner: the router keeps them for as long as the scene lasts.
void WatchCutscenes(Action<> onStart, Action<> onEnd);
