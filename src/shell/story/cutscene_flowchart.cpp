/*
 * Registers the save type, the end event and its raising method.
 */
#include "shell/story/cutscene_flowchart.h"

#include "engine/reflection/describe.h"

REGISTER_TYPE(CutsceneFlowchart) {
    BASE(Flowchart);
    FIELD(_saveType);
    FIELD(OnCustsceneEnd);
    METHOD(RaiseCutsceneEnd);
}
