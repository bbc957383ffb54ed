#pragma once

#include "engine/core/named_enum.h"
#include "engine/core/wired_event.h"
#include "engine/flowchart/flowchart.h"

// When a cutscene counts as seen: as soon as it has played, or only once the level it played in has been won.
NAMED_ENUM(ECutsceneSaveType, immediatelyAfterPlay, afterLevelEnd);

// The flowchart of a story scene inside a run. Its blocks raise OnCustsceneEnd, by calling RaiseCutsceneEnd, when the
// scene's commands are done; whoever waits for the scene listens to that.
class CutsceneFlowchart : public Flowchart {
public:
    static void Describe(TypeInfo<CutsceneFlowchart>& type);

    ECutsceneSaveType SaveType() const { return _saveType; }
    void RaiseCutsceneEnd() { OnCustsceneEnd.Invoke(); }

    WiredEvent<> OnCustsceneEnd;

private:
    ECutsceneSaveType _saveType = ECutsceneSaveType::immediatelyAfterPlay;
};
