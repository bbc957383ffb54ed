#pragma once

#include "engine/scene/component.h"

class SceneObject;
class StageData;

// Marks a place on the map as standing for one stage.
class StageSelector : public Component {
public:
    static void Describe(TypeInfo<StageSelector>& type);

    Ref<StageData> GetStageData() const { return _stageData; }
    void SetStageData(Ref<StageData> value) { _stageData = value; }

private:
    Ref<StageData> _stageData;
};

// The designer's note of how the dotted path between two stages of the map was laid out.
class LevelConnection : public Component {
public:
    static void Describe(TypeInfo<LevelConnection>& type);

private:
    Ref<SceneObject> _dotReference;
    float _distance = 0;
};
