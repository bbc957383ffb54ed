/*
 * Prepares a hidden scene when created, ties it to one kind of start, and runs it from
 * PlayCustscene through PlayRoutine to EndCutscene. What PlayRoutine takes hold of, EndCutscene
 * gives back: interaction, the character, the UI and the shared record of the playing trigger.
 * _playing covers the time from the request to the end, while _active is set when the scene shows
 * and stays set, which is why it does not play again. EndCutscene must be reached, or the player
 * stays held.
 */
#include "shell/story/cutscene_trigger.h"

#include "combat/characters/character_data_controller.h"
#include "combat/damage/stats_controller.h"
#include "engine/core/message_router.h"
#include "engine/core/statics.h"
#include "engine/physics/collider.h"
#include "engine/reflection/describe.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "progress/stages/stage_data.h"
#include "run/interaction/interaction_behaviour.h"
#include "run/level/level_manager.h"
#include "run/level/section_manager.h"
#include "run/messages.h"
#include "shell/story/cutscene_flowchart.h"
#include "shell/story/flowchart_audio.h"
#include "shell/story/post_process_controller.h"

namespace {

// The block and its release must use the same key.
constexpr const char* InteractKey = "Cutscene";

// One record shared by all triggers, so Current needs no instance.
struct PlayingCutscene {
    Ref<CutsceneTrigger> trigger;
};

}  // namespace

REGISTER_TYPE(CutsceneTrigger) {
    FIELD(_cutscenePrefab);
    FIELD(_trigger);
    FIELD(_radius);
    FIELD(_mySection);
    FIELD(_likedObjects);
    FIELD(OnStartCutscene);
    FIELD(OnEndCutscene);
    METHOD(EndCutscene);
}

// Needs the flowchart, so it can be used only after OnCreate has made the scene.
Ref<SceneObject> CutsceneTrigger::SceneRoot() const {
    const Ref<SceneObject> parent = _flowchartInstance->Owner().Parent();
    return parent ? parent : Ref<SceneObject>(_flowchartInstance->Owner());
}

Ref<CutsceneTrigger> CutsceneTrigger::Current() { return Static<PlayingCutscene>().trigger; }

// Without a selected stage this is false, and the scene is made as usual.
bool CutsceneTrigger::IsPatrol() const {
    const Ref<StageData> stage = GlobalStatsManager::SelectedStage();
    return stage && stage->GameMode() == EGameMode::patrols;
}

void CutsceneTrigger::OnCreate() {
    if (IsPatrol()) {
        for (const Ref<SceneObject>& linked : _likedObjects) {
            if (linked) Destroy(linked);
        }
        Destroy(Owner());
        // Nothing is made for a patrol, so the flowchart and the save key stay empty.
        return;
    }

    // A template named "Gate" gives "CutsceneGate". Triggers with the same template share the key,
    // and so count as seen together.
    _saveKey = "Cutscene" + _cutscenePrefab->Name();
    const Ref<SceneObject> scene = Instantiate(_cutscenePrefab, Owner().Position());
    _flowchartInstance = scene->GetComponentInChildren<CutsceneFlowchart>(Search::IncludeInactive);
    SceneRoot()->SetActive(false);
    _flowchartInstance->OnCustsceneEnd.AddListener(Bind(this, &CutsceneTrigger::EndCutscene));

    // Only the portal's trigger speaks for the section's end, so that the others, made after it, leave it be.
    switch (_trigger) {
        case ECutsceneTriggerType::area:
            _collider = Owner().AddComponent<CircleCollider>();
            _collider->SetRadius(_radius);
            // As a trigger the circle reports who enters without stopping them.
            _collider->SetTrigger(true);
            break;
        case ECutsceneTriggerType::onSectionStart:
            _mySection->OnSectionStart.AddListener(Bind(this, &CutsceneTrigger::PlayFromHook));
            break;
        case ECutsceneTriggerType::onEnemiesDefeated:
            // A boss's scene waits for the end of its death, which plays it.
            if (GlobalStatsManager::SelectedStage()->GameMode() != EGameMode::boss) {
                _mySection->OnEnemiesDefeated.AddListener(Bind(this, &CutsceneTrigger::PlayFromHook));
            }
            break;
        case ECutsceneTriggerType::onEnterPortal: _mySection->SetEndCutscene(this); break;
    }
}

void CutsceneTrigger::OnTriggerEnter(Collider&) {
    if (IsArea()) PlayCustscene();
}

Ref<CutsceneFlowchart> CutsceneTrigger::PlayCustscene() {
    // Checked before _playing, as both are true while the scene runs: a call then gets nothing,
    // and only the wait before the scene gives the flowchart again.
    if (_active) return {};
    if (_playing) return _flowchartInstance;
    if (GlobalStatsManager::GetPlayerSave().Difficulty() <= 0) {
        _playing = true;
        StartRoutine(PlayRoutine());
        return _flowchartInstance;
    }
    // On difficulty 1 or more the end message and event go out at once, so listeners that wait for
    // them can go on.
    RaiseMessage(MessageTypes::CutsceneEnd{});
    OnEndCutscene.Invoke();
    if (_portal) UnsubscribeFromPortal();
    return {};
}

Routine CutsceneTrigger::PlayRoutine() {
    const Ref<LevelManager> level = LevelManager::Instance();
    _playerStats = level->Player()->GetComponent<CharacterDataController>()->Stats();
    // Blocked before the wait, so the player cannot interact in the time before the scene shows.
    if (!IsPatrol()) _playerStats->CanInteract.Block(InteractKey);
    if (_trigger == ECutsceneTriggerType::onEnemiesDefeated) {
        co_await Seconds(2);
    } else {
        co_await NextFrame();
    }

    // Set before the event, so that its listeners already find this trigger through Current.
    Static<PlayingCutscene>().trigger = this;
    OnStartCutscene.Invoke();
    level->HideUI(true);
    _active = true;
    level->Player()->GetComponent<CharacterDataController>()->BlockCharacter(this);
    SceneRoot()->SetActive(true);
    _flowchartInstance->ExecuteBlock("Start");
    // This ends the routine too, so it comes last but one.
    Owner().SetActive(false);
    // No wait stands between the deactivation and this line, so the message still goes out.
    RaiseMessage(MessageTypes::CutsceneStart{});
}

void CutsceneTrigger::EndCutscene() {
    // The flowchart's end and a skip may both come, and a scene passed over has nothing to end.
    if (!std::exchange(_playing, false) || !_active) return;
    const Ref<LevelManager> level = LevelManager::Instance();
    // The level or its player may be gone by now; the steps after this still run.
    if (level) {
        level->ShowUI(true);
        if (const Ref<SceneObject> player = level->Player()) {
            player->GetComponent<CharacterDataController>()->ReleaseCharacter(this);
        }
    }
    SceneRoot()->SetActive(false);

    // With afterLevelEnd the scene is marked as seen only when AllEnemiesDefeated arrives, so
    // leaving the level before that does not mark it here.
    if (_flowchartInstance->SaveType() == ECutsceneSaveType::afterLevelEnd) {
        AddHandler(Bind(this, [this](MessageTypes::AllEnemiesDefeated) { SaveCutsceneState(); }));
    } else {
        SaveCutsceneState();
    }
    OnEndCutscene.Invoke();
    // The patrol condition matches the one at the block, so that the two stay paired.
    if (!IsPatrol() && _playerStats) _playerStats->CanInteract.Release(InteractKey);
    if (_portal) UnsubscribeFromPortal();
    RaiseMessage(MessageTypes::CutsceneEnd{});

    AudioEventCommand::ClearAll();
    AudioSnapshotCommand::ClearAll();
    AudioMusicCommand::ClearAll();
    if (const auto effects = PostProcessController::Instance()) effects->ClearAll();
    // Cleared last, so listeners of the end event and the end message can still ask Current.
    Static<PlayingCutscene>().trigger = nullptr;
}

void CutsceneTrigger::SubscribeToEnterPortalEvent(Ref<InteractionBehaviour> portal) {
    // _portal stays set after the removal, so a later call does not hook the portal again.
    if (_portal) return UnsubscribeFromPortal();
    _portal = portal;
    _portal->OnInteractionTrigger.AddListener(Bind(this, &CutsceneTrigger::PlayFromHook));
}

void CutsceneTrigger::UnsubscribeFromPortal() {
    if (_portal) _portal->OnInteractionTrigger.RemoveListener(Bind(this, &CutsceneTrigger::PlayFromHook));
}

// Only the blocks are stopped here; giving back the player and the UI is left to EndCutscene.
void CutsceneTrigger::ForceEndFlowchart() { _flowchartInstance->StopAllBlocks(); }

// The save decides only about the skip button. PlayCustscene does not ask it, so a scene seen
// before still plays.
bool CutsceneTrigger::CanShowSkipButton() const {
    return !GlobalStatsManager::GetPlayerSave().Cutscenes().CanPlay(_saveKey);
}

void CutsceneTrigger::SaveCutsceneState() { GlobalStatsManager::GetPlayerSave().Cutscenes().Consume(_saveKey); }
