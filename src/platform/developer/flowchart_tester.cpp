/*
 * Loops one flowchart for as long as the component is enabled. StartTest builds a new instance of
 * the prefab and listens for its end. EndTest, reached from that event or from a right click,
 * clears leftover audio and effects and starts the routine that calls StartTest again. _hasStarted
 * tells a running play from the pause between two plays.
 */
#include "platform/developer/flowchart_tester.h"

#include "engine/input/input.h"
#include "engine/reflection/describe.h"
#include "progress/services/blocker_service.h"
#include "shell/story/cutscene_flowchart.h"
#include "shell/story/dialog_background.h"
#include "shell/story/flowchart_audio.h"
#include "shell/story/post_process_controller.h"

namespace {

constexpr const char* FlowchartBlockerKey = "FLOWCHART_TESTS";

void ClearDialogBackground() {
    if (const auto background = DialogBackground::ActiveItem()) background->SetBackground(false, {}, {});
}

}  // namespace

REGISTER_TYPE(FlowchartTester) { FIELD(_prefab); }

void FlowchartTester::OnEnable() {
    BlockerService::Instance()->ShowBlocker(FlowchartBlockerKey, true);
    StartTest();
}

void FlowchartTester::StartTest() {
    if (_hasStarted) return;
    _hasStarted = true;
    // The old instance loses its listener before it is destroyed, so a late end event from it
    // cannot end the new play.
    if (_flowchartInstance) {
        _flowchartInstance->OnCustsceneEnd.RemoveListener(Bind(this, &FlowchartTester::EndTest));
    }
    if (_parent) Destroy(_parent);
    _parent = Instantiate(_prefab, Ref<SceneObject>(&Owner()));
    _flowchartInstance = _parent->GetComponentInChildren<CutsceneFlowchart>(Search::IncludeInactive);
    _flowchartInstance->OnCustsceneEnd.AddListener(Bind(this, &FlowchartTester::EndTest));
    // The search above also finds inactive objects, so the flowchart and its parent are switched
    // on before a block runs.
    _flowchartInstance->Owner().Parent()->SetActive(true);
    _flowchartInstance->Owner().SetActive(true);
    _flowchartInstance->StopAllBlocks();
    _flowchartInstance->ExecuteBlock("Start");
}

void FlowchartTester::Update() {
    if (!_hasStarted || !_flowchartInstance || !Input::GetMouseButtonDown(EMouseButton::Right)) return;
    ClearDialogBackground();
    _flowchartInstance->StopAllBlocks();
    EndTest();
}

void FlowchartTester::EndTest() {
    // A play can be ended by its own event and by a right click. Whichever comes second returns
    // here, so one play schedules one restart.
    if (!_hasStarted) return;
    _hasStarted = false;
    AudioEventCommand::ClearAll();
    AudioSnapshotCommand::ClearAll();
    AudioMusicCommand::ClearAll();
    if (const auto effects = FindComponent<PostProcessController>()) effects->ClearAll();
    StartRoutine(RestartLater());
}

Routine FlowchartTester::RestartLater() {
    co_await Seconds(0.5f);
    StartTest();
}

void FlowchartTester::OnDisable() {
    if (const auto blocker = BlockerService::Instance()) blocker->HideBlocker(FlowchartBlockerKey);
    ClearDialogBackground();
    if (_flowchartInstance) _flowchartInstance->StopAllBlocks();
    // EndTest does not run here, so the flag is cleared by hand; left set, it would make StartTest
    // return at once on the next enable.
    _hasStarted = false;
    StopAllRoutines();
}
