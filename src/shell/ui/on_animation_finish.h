#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/core/wired_event.h"

// Reports that an animator has entered the state that carries it. On a final state, that is the animation's end.
class OnAnimationFinish : public StateBehaviour {
public:
    static void Describe(TypeInfo<OnAnimationFinish>& type);

    void OnStateEnter(Animator&) override { onAnimationExitCallback.Invoke(); }

    WiredEvent<> onAnimationExitCallback;
};
