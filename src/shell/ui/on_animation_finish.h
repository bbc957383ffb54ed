#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/core/wired_event.h"

template <class T>
class TypeInfo;

// Placed on the state that follows an animation, it tells its listeners that the animation is over.
class OnAnimationFinish : public StateBehaviour {
public:
    static void Describe(TypeInfo<OnAnimationFinish>& type);

    void OnStateEnter(Animator& /*animator*/) override { onAnimationExitCallback.Invoke(); }

    WiredEvent<> onAnimationExitCallback;
};
