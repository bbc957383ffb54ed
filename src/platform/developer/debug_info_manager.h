#pragma once

#include "progress/services/singleton_resource_component.h"

class Label;

// The build label in a corner of a developer's build.
class DebugInfoManager : public SingletonResourceComponent<DebugInfoManager> {
public:
    static void Describe(TypeInfo<DebugInfoManager>& type);

private:
    void SubSetup() override;

    Ref<SceneObject> Container;
    Ref<Label> BuildText;
};
