#include "platform/developer/developer_tools.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/reflection/describe.h"
#include "engine/system/browser.h"
#include "engine/ui/controls/button.h"
#include "progress/services/blocker_service.h"
#include "run/loading/global_configuration.h"
#include "shell/story/cutscene_flowchart.h"
#include "shell/story/dialog_background.h"
#include "shell/story/flowchart_audio.h"
#include "shell/story/post_process_controller.h"
#include "shell/tutorials/tutorial_screen.h"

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
    if (_flowchartInstance) {
        _flowchartInstance->OnCustsceneEnd.RemoveListener(Bind(this, &FlowchartTester::EndTest));
    }
    if (_parent) Destroy(_parent);
    _parent = Instantiate(_prefab, Ref<SceneObject>(&Owner()));
    _flowchartInstance = _parent->GetComponentInChildren<CutsceneFlowchart>(Search::IncludeInactive);
    _flowchartInstance->OnCustsceneEnd.AddListener(Bind(this, &FlowchartTester::EndTest));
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
    _hasStarted = false;
    StopAllRoutines();
}

REGISTER_TYPE(FPSDisplay) {
    FIELD(_fps);
    FIELD(_currentFPS);
}

void FPSDisplay::OnStart() { UpdateFPS(); }

void FPSDisplay::UpdateFPS() { Application::SetTargetFrameRate(_fps.at(_currentFPS)); }

void FPSDisplay::Update() { deltaTime += (Time::UnscaledDelta() - deltaTime) * 0.1f; }

REGISTER_TYPE(DeveloperKey) {
    FIELD(_key);
    FIELD(_onPressed);
}

void DeveloperKey::Update() {
    if (Input::GetKeyDown(_key)) _onPressed.Invoke();
}

REGISTER_TYPE(GUIDebug) {}

Ref<GUIDebug> GUIDebug::Instance() {
    if (const auto found = FindComponent<GUIDebug>()) return found;
    return SceneObject::Create("GUIDebug")->AddComponent<GUIDebug>();
}

void GUIDebug::Log(const std::string& message) { Instance()->_debugString += "\n " + message; }

REGISTER_TYPE(RateUsBehaviour) {
    FIELD(_screen);
    FIELD(_confirm);
}

void RateUsBehaviour::OnStart() { _confirm->OnClick().AddListener(Bind(this, &RateUsBehaviour::RateUs)); }

void RateUsBehaviour::RateUs() {
    if (_screen) _screen->Close();
    const std::string address = GlobalConfiguration::RateUsAddress();
    if (address.empty()) return Log::Warning("No rate-us address is set, so no page was opened");
    Browser::Open(address);
}

REGISTER_TYPE(PowerShellLocalizerConfig) {
    FIELD(_sheetsUrl);
    FIELD(_numColumns);
    FIELD(_maxTabsPerBatch);
    FIELD(_ignoreFileDeletion);
    FIELD(_gids);
}

REGISTER_TYPE(FavoriteList) { FIELD(Favorites); }
