/*
 * Keeps one story scene made ahead and hidden, shows it on request, and makes the next when its
 * flowchart reports the end. The index moves only when a scene ends, and _active marks the time
 * between.
 */
#include "shell/story/cutscene_dialog.h"

#include "engine/reflection/describe.h"
#include "shell/story/cutscene_flowchart.h"

namespace {

// A scene is shown and hidden through the flowchart's parent, or through its own object when it
// has none.
Ref<SceneObject> HolderOf(const CutsceneFlowchart& chart) {
    const Ref<SceneObject> parent = chart.Owner().Parent();
    return parent ? parent : Ref<SceneObject>(chart.Owner());
}

}  // namespace

REGISTER_TYPE(CutsceneDialog) {
    FIELD(_cutscenePrefab);
    FIELD(OnStartDialog);
    FIELD(OnEndDialog);
    type.Method("PlayDialog", &CutsceneDialog::Play);
}

void CutsceneDialog::OnCreate() { Prepare(); }

// After the last of the list there is nothing to prepare, and nothing more plays.
void CutsceneDialog::Prepare() {
    _flowchartInstance = nullptr;
    if (index >= std::ssize(_cutscenePrefab)) return;
    const Ref<SceneObject> scene = Instantiate(_cutscenePrefab[index], Owner());
    _flowchartInstance = scene->GetComponentInChildren<CutsceneFlowchart>(Search::IncludeInactive);
    HolderOf(*_flowchartInstance)->SetActive(false);
    _flowchartInstance->OnCustsceneEnd.AddListener(Bind(this, &CutsceneDialog::EndCutscene));
}

Ref<CutsceneFlowchart> CutsceneDialog::PlayDialog() {
    if (_active || !_flowchartInstance) return {};
    _active = true;
    HolderOf(*_flowchartInstance)->SetActive(true);
    _flowchartInstance->ExecuteBlock("Start");
    OnStartDialog.Invoke();
    return _flowchartInstance;
}

void CutsceneDialog::EndCutscene() {
    // An end that comes while nothing plays is ignored, so the index cannot pass over a scene.
    if (!_active) return;
    HolderOf(*_flowchartInstance)->SetActive(false);
    ++index;
    OnEndDialog.Invoke();
    Prepare();
    // Cleared last: a listener of OnEndDialog that calls PlayDialog gets nothing, as the next
    // scene is not made yet.
    _active = false;
}
