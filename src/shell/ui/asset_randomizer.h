#pragma once

#include "engine/scene/component.h"

// Shows one of its children, picked at random when it starts. The others stay as they are.
class AssetRandomizer : public Component {
public:
    static void Describe(TypeInfo<AssetRandomizer>& type);

private:
    void OnStart() override;
};
