#pragma once

#include "engine/core/wired_event.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

class CharacterSheet;

// Looks round a few times a second until it first sees a target, shows that it has, and never looks again.
class AIVisionController : public Component {
public:
    static void Describe(TypeInfo<AIVisionController>& type);

    void OnLoadCharacter(Ref<CharacterSheet> sheet);
    // Raised after each look, with the target or with nothing.
    WiredEvent<Ref<SceneObject>>& OnTargetChange() { return _onTargetChange; }

private:
    void OnEnable() override;
    Routine Watch();
    Ref<SceneObject> Look() const;

    float _visionRadius = 7;
    float _checkVisionInterval = 0.25f;
    LayerMask _possibleTargetLayers;
    LayerMask _visionBlockersLayers;
    WiredEvent<Ref<SceneObject>> _onTargetChange;
    Ref<SceneObject> _seePlayerFeedback;

    RoutineHandle _visionRoutine;
    bool _hasSeenTarget = false;
};
