/*
 * Takes the player out of a section once, after its end cutscene if it has one. Setting a new
 * section opens the portal, activation either enters at once or waits for the cutscene to end, and
 * entering raises PlayerEnteredPortal.
 */
#include "run/portal/portal_controller.h"

#include "combat/characters/character_data_controller.h"
#include "combat/characters/character_movement_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/message_router.h"
#include "engine/reflection/describe.h"
#include "progress/audio/sound.h"
#include "run/level/gameplay_scene_initializer.h"
#include "run/level/section_manager.h"
#include "run/messages.h"

REGISTER_TYPE(PortalController) {
    FIELD(_defaultPortal);
    FIELD(_challengePortal);
    METHOD(ActivatePortal);
}

void PortalController::OnCreate() {
    _animator = GetComponent<Animator>();
    AddHandler(Bind(this, [this](MessageTypes::CutsceneEnd) { OnCutsceneEnd(); }));
}

void PortalController::SetCurrentSection(Ref<SectionManager> section) {
    // Setting the same section again must not reopen a portal that was already entered.
    if (section == _currentSection) return;
    _currentSection = section;
    _state = State::Open;
}

// The cutscene listens to the same interaction, and is called after this wired call. So the next cutscene to end is
// that one, whether it is played or passed over.
void PortalController::ActivatePortal() {
    if (_state != State::Open) return;
    if (_currentSection->EndCutscene()) {
        _state = State::AwaitingCutscene;
    } else {
        Enter();
    }
}

void PortalController::OnCutsceneEnd() {
    // Other cutscenes raise the same message, so it counts only while the portal waits for one.
    if (_state == State::AwaitingCutscene) Enter();
}

void PortalController::Enter() {
    // Set before the message goes out: its handlers run before the raise returns, and one that
    // sets the next section would otherwise have its Open state overwritten.
    _state = State::Entered;
    GameplaySceneInitializer::Instance()->PlayerData()->Movement()->SetMovementDirection({0, 0});
    StringSoundExtension::Play(Sound::Instance()->EnterPortal, Owner().Position());
    _animator->SetTrigger("Active");
    RaiseMessage(MessageTypes::PlayerEnteredPortal{});
}

void PortalController::SetAnimatorController(bool isChallenge) {
    _animator->SetController(isChallenge ? _challengePortal : _defaultPortal);
}

// Only sound and animation restart here; the state is left to SetCurrentSection.
void PortalController::ResetAnimation() {
    StringSoundExtension::Play(Sound::Instance()->PortalSpawn, Owner().Position());
    _animator->SetTrigger("Start");
}
