#pragma once

#include "engine/scene/component.h"

// The base of anything in the gameplay scene that GameManager should set going when the run starts.
class LevelInitializer : public Component {
public:
    static void Describe(TypeInfo<LevelInitializer>& type);

    virtual void Initialize() {}
};
