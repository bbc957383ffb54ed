#pragma once

#include "engine/core/object.h"

class Animator;

// Code that a controller hangs on its states by class name: "behaviours": ["OnAnimationFinish"]. Derive from it and
// register the class. Each animator makes its own instance, one for all the states that name the class.
class StateBehaviour : public Object {
public:
    std::string DebugName() const override { return "state behaviour"; }
    virtual void OnStateEnter(Animator& animator) = 0;
};
