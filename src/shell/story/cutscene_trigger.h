#pragma once

#include <string>
#include <vector>

#include "engine/core/named_enum.h"
#include "engine/core/wired_event.h"
#include "engine/scene/component.h"

class CircleCollider;
class CutsceneFlowchart;
class InteractionBehaviour;
class SectionManager;
class StatsController;

// What starts a cutscene: the player walking into a circle, the section waking, its enemies falling (in a boss stage,
// the boss's death sequence), or the player taking the section's portal.
NAMED_ENUM(ECutsceneTriggerType, area, onSectionStart, onEnemiesDefeated, onEnterPortal);

// A story scene in a level section. It makes the scene from its template when the section is made, and plays it once
// in a run, on difficulty 0 only: the player is held, the HUD fades, and the rest of the level hears CutsceneStart
// and CutsceneEnd. On any other difficulty every hook passes the scene over as if it had ended. In a patrol the
// trigger and the objects linked to it are removed. Its object belongs on the layer "PlayerTrigger".
class CutsceneTrigger : public Component {
public:
    static void Describe(TypeInfo<CutsceneTrigger>& type);
    // The trigger whose scene is playing, or none.
    static Ref<CutsceneTrigger> Current();

    ECutsceneTriggerType Trigger() const { return _trigger; }
    bool IsArea() const { return _trigger == ECutsceneTriggerType::area; }
    Ref<CutsceneFlowchart> FlowchartInstance() const { return _flowchartInstance; }
    Ref<SceneObject> CutscenePrefab() const { return _cutscenePrefab; }
    Ref<SectionManager> MySection() const { return _mySection; }
    const std::string& SaveKey() const { return _saveKey; }

    // The flowchart that plays, which raises OnCustsceneEnd when it is over; empty when nothing plays. A call while
    // the scene is about to start gives the same flowchart again, and starts nothing more.
    Ref<CutsceneFlowchart> PlayCustscene();
    // The first call makes the portal's use play this scene; a later one undoes that.
    void SubscribeToEnterPortalEvent(Ref<InteractionBehaviour> portal);
    // Once for each play, however often it is called.
    void EndCutscene();
    void ForceEndFlowchart();
    // The scene has been seen before, so it may be skipped.
    bool CanShowSkipButton() const;
    void SaveCutsceneState();

    WiredEvent<> OnStartCutscene;
    WiredEvent<> OnEndCutscene;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    Routine PlayRoutine();
    void PlayFromHook() { PlayCustscene(); }
    // The object that holds the whole scene: the flowchart's parent.
    Ref<SceneObject> SceneRoot() const;
    void UnsubscribeFromPortal();
    bool IsPatrol() const;

    Ref<SceneObject> _cutscenePrefab;
    ECutsceneTriggerType _trigger = ECutsceneTriggerType::area;
    float _radius = 1;
    Ref<SectionManager> _mySection;
    std::vector<Ref<SceneObject>> _likedObjects;

    Ref<CutsceneFlowchart> _flowchartInstance;
    Ref<CircleCollider> _collider;
    bool _active = false;
    std::string _saveKey;
    Ref<StatsController> _playerStats;
    Ref<InteractionBehaviour> _portal;
    // From the call that starts the scene until its end.
    bool _playing = false;
};
