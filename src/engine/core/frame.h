#pragma once

// The places in a frame where an engine system does its work. A frame runs:
//   scene loads; Input; Platform; for each physics step (FixedUpdate, Physics, routines that wait for it); started;
//   BeforeUpdate; Update; routines; Animation; LateUpdate; AfterLateUpdate; destruction; Layout; Audio; Draw.
// Draw is skipped when nobody looks.
enum class Phase { Input, Platform, Physics, BeforeUpdate, Animation, AfterLateUpdate, Layout, Audio, Draw };

// Enters a function into every frame. Within a phase the lower `order` runs first. Declare one in the system's .cpp:
//     const FrameHook stepTweens(Phase::Animation, 0, [] { Static<TweenSystem>().Step(); });
class FrameHook {
public:
    FrameHook(Phase phase, int order, void (*run)());

    static void Run(Phase phase);
};
