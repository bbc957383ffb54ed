/*
 * Times how long the player stands on a target and fires its event when the hold is complete.
 * StartInteraction and KillInteraction open and close the hold, and Update watches it in between.
 * Progress is not added up but worked out from the start time, so moving that time to now resets
 * it.
 */
#include "run/interaction/interaction_behaviour.h"

#include "combat/damage/stats_controller.h"
#include "engine/core/message_router.h"
#include "engine/core/time.h"
#include "engine/reflection/describe.h"
#include "run/interaction/interactables_manager.h"
#include "run/interaction/interaction_canvas.h"
#include "run/messages.h"
#include "run/scene_instance.h"

REGISTER_TYPE(InteractionBehaviour) {
    FIELD(_interactionTime);
    FIELD(_indicatorHeight);
    FIELD(OnInteractionTrigger);
    FIELD(_repeatableInteraction);
    FIELD(_canInteract);
    FIELD(_minimumInteractionInterval);
    FIELD(_isLoot);
}

void InteractionBehaviour::OnStart() {
    if (const auto manager = SceneInstance<InteractablesManager>()) manager->AddInteraction(this);
}

float InteractionBehaviour::InteractionPercentage() const {
    // Begun at 10 s with a hold of 2 s, it gives 0.75 at 11.5 s.
    return _canInteract ? (Time::Now() - _interactionStartTime) / _interactionTime : 0;
}

float InteractionBehaviour::TimeSinceInteraction() const { return Time::Now() - _lastTimeInteracted; }

void InteractionBehaviour::StartInteraction(Ref<StatsController> ownerStats) {
    // The last use starts out at minus infinity, so the first hold passes any finite interval.
    if (_playerInside || !CanInteractAgain()) return;
    _ownerStats = ownerStats;
    _playerInside = true;
    _interactionStartTime = Time::Now();
    InteractionCanvas::Instance()->AddItem(this);
}

void InteractionBehaviour::KillInteraction() {
    // Stepping off a target that has already fired, or whose hold was refused, ends here.
    if (!std::exchange(_playerInside, false)) return;
    _interactionStartTime = 0;
    // The canvas may have gone first when the scene ends.
    if (const auto canvas = InteractionCanvas::Instance()) canvas->RemoveItem(this);
}

void InteractionBehaviour::Update() {
    if (!_canInteract || !_playerInside) return;
    if (!_ownerStats->CanInteract.Free()) {
        // The start moves along with the clock while the player is kept from interacting, so the
        // hold begins again from nothing afterwards instead of resuming.
        _interactionStartTime = Time::Now();
    } else if (InteractionPercentage() > 1) {
        // Closed before the event fires, so listeners find the hold over and the next frame can't
        // fire it again.
        KillInteraction();
        TriggerInteraction();
    }
}

void InteractionBehaviour::TriggerInteraction() {
    // Guards direct calls as well: a target that isn't repeatable fires once.
    if (std::exchange(_alreadyFired, true) && !_repeatableInteraction) return;
    OnInteractionTrigger.Invoke();
    if (!_isLoot) {
        RaiseMessage(MessageTypes::ObjectUnreadyToInteract{});
        if (!_repeatableInteraction) Owner().SetActive(false);
    }
    _lastTimeInteracted = Time::Now();
}

void InteractionBehaviour::SetCanInteract(bool value) {
    _canInteract = value;
    if (value) _interactionStartTime = Time::Now();
}
