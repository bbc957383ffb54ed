#pragma once

#include "engine/scene/component.h"

class Animator;
class AnimatorController;
class SectionManager;

// The way out of a cleared section. A level has one, which LevelManager moves along. It is entered once in each
// section: when the player has stood on it, or after the section's end cutscene if there is one.
class PortalController : public Component {
public:
    static void Describe(TypeInfo<PortalController>& type);

    Ref<SectionManager> CurrentSection() const { return _currentSection; }
    void SetCurrentSection(Ref<SectionManager> section);

    // Wired to the portal's interaction.
    void ActivatePortal();
    void SetAnimatorController(bool isChallenge);
    // Opens the portal, with its sound.
    void ResetAnimation();

private:
    enum class State { Open, AwaitingCutscene, Entered };

    void OnCreate() override;
    void OnCutsceneEnd();
    void Enter();

    Ref<AnimatorController> _defaultPortal;
    Ref<AnimatorController> _challengePortal;

    Ref<Animator> _animator;
    Ref<SectionManager> _currentSection;
    State _state = State::Open;
};
