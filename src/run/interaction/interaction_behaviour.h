#pragma once

#include <limits>

#include "engine/core/wired_event.h"
#include "engine/scene/component.h"

class StatsController;

// Something that the player uses by standing on it for a while: a chest, the portal, a piece of loot. It needs a
// trigger collider on its own object, on the layer "InteractionTrigger".
class InteractionBehaviour : public Component {
public:
    static void Describe(TypeInfo<InteractionBehaviour>& type);

    void StartInteraction(Ref<StatsController> ownerStats);
    // Drops the hold and its progress.
    void KillInteraction();
    // Fires now. Unless it is repeatable or loot, its object is then deactivated.
    void TriggerInteraction();

    bool CanInteract() const { return _canInteract; }
    // Allowing it starts the hold afresh.
    void SetCanInteract(bool value);
    void SetType(bool loot) { _isLoot = loot; }
    void SetPickTime(float time) { _interactionTime = time; }

    float InteractionTime() const { return _interactionTime; }
    float IndicatorHeight() const { return _indicatorHeight; }
    float InteractionPercentage() const;
    float TimeSinceInteraction() const;
    bool CanInteractAgain() const { return _minimumInteractionInterval < TimeSinceInteraction(); }
    bool IsPlayerInside() const { return _playerInside; }

    WiredEvent<> OnInteractionTrigger;

private:
    void OnStart() override;
    void Update() override;

    float _interactionTime = 1;
    float _indicatorHeight = 1;
    bool _repeatableInteraction = false;
    bool _canInteract = true;
    float _minimumInteractionInterval = 0;
    bool _isLoot = false;

    Ref<StatsController> _ownerStats;
    float _interactionStartTime = 0;
    float _lastTimeInteracted = -std::numeric_limits<float>::infinity();
    bool _alreadyFired = false;
    bool _playerInside = false;
};
