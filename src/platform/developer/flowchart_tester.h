#pragma once

#include "engine/scene/component.h"

class CutsceneFlowchart;

// Plays one story flowchart again and again, half a second apart, with the input held. The right mouse button cuts a
// play short.
class FlowchartTester : public Component {
public:
    static void Describe(TypeInfo<FlowchartTester>& type);

    void StartTest();
    void EndTest();
    bool HasStarted() const { return _hasStarted; }
    Ref<CutsceneFlowchart> Flowchart() const { return _flowchartInstance; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    Routine RestartLater();

    Ref<SceneObject> _prefab;
    Ref<SceneObject> _parent;
    Ref<CutsceneFlowchart> _flowchartInstance;
    bool _hasStarted = false;
};
