/*
 * Turns the step effects off when the player enters a portal and on again once the section's
 * camera transition has finished.
 */
#include "combat/characters/character_extra_effects.h"

#include "engine/core/message_router.h"
#include "engine/reflection/describe.h"
#include "run/messages.h"

REGISTER_TYPE(CharacterExtraEffects) {
    FIELD(_stepEffects);
    METHOD(ToggleStepParticle);
}

void CharacterExtraEffects::OnStart() {
    using namespace MessageTypes;
    AddHandler(Bind(this, [this](const PlayerEnteredPortal&) { ToggleStepParticle(false); }));
    AddHandler(Bind(this, [this](const OnFinishedSectionCameraTransition&) { ToggleStepParticle(true); }));
}

void CharacterExtraEffects::ToggleStepParticle(bool on) {
    for (const auto& effect : _stepEffects) {
        // Entries may be empty, and those are passed over.
        if (effect) effect->SetActive(on);
    }
}
