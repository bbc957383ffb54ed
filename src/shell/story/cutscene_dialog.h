#pragma once

#include <vector>

#include "engine/core/wired_event.h"
#include "engine/scene/component.h"

class CutsceneFlowchart;

// Plays story scenes one after another, one each time it is asked: the first, then the next, until the list is done.
class CutsceneDialog : public Component {
public:
    static void Describe(TypeInfo<CutsceneDialog>& type);

    // The flowchart that starts; empty while one plays, and once all have played.
    Ref<CutsceneFlowchart> PlayDialog();
    // Subscribed to each flowchart's end.
    void EndCutscene();
    int Index() const { return index; }
    const std::vector<Ref<SceneObject>>& CutscenePrefabs() const { return _cutscenePrefab; }

    WiredEvent<> OnStartDialog;
    WiredEvent<> OnEndDialog;

private:
    void OnCreate() override;
    void Prepare();
    void Play() { PlayDialog(); }

    std::vector<Ref<SceneObject>> _cutscenePrefab;
    Ref<CutsceneFlowchart> _flowchartInstance;
    int index = 0;
    bool _active = false;
};
