#pragma once

#include <vector>

#include "engine/core/ref.h"

class AreaData;
class SceneObject;
class StageData;

struct BuildSectionData {
    Ref<SceneObject> Reference;
};

struct BuildStageData {
    Ref<StageData> Stage;
    std::vector<BuildSectionData> Sections;
};

struct BuildAreaData {
    Ref<AreaData> Data;
    std::vector<BuildStageData> Stages;
};

// Every section template of some areas, by area and stage, for tools that go through all the rooms of the game.
class NavigationBuildData {
public:
    const std::vector<BuildAreaData>& AreaDatas() const { return _areaDatas; }
    void SetData(const std::vector<Ref<AreaData>>& areas);

private:
    std::vector<BuildAreaData> _areaDatas;
};
