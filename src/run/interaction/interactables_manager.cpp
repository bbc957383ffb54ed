/*
 * Holds the current interaction targets in one list with two sources: a message that replaces it
 * whole, and the targets themselves, which add themselves when they start.
 */
#include "run/interaction/interactables_manager.h"

#include "engine/core/message_router.h"
#include "engine/reflection/describe.h"
#include "run/messages.h"

REGISTER_TYPE(InteractablesManager) { METHOD(OnInteractionPressed); }

void InteractablesManager::OnCreate() {
    AddHandler(Bind(this, [this](const MessageTypes::InteractablesInstantiated& message) {
        RegisterInteractables(message.interactionBehaviours);
    }));
}

void InteractablesManager::RegisterInteractables(std::vector<Ref<InteractionBehaviour>> interactables) {
    _interactables = std::move(interactables);
}

void InteractablesManager::AddInteraction(Ref<InteractionBehaviour> interaction) {
    // A target may already have come with the message by the time it adds itself, and must not be
    // listed twice.
    if (std::ranges::count(_interactables, interaction) == 0) _interactables.push_back(interaction);
}
