#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/wired_event.h"
#include "engine/scene/routine.h"

class CharacterDataController;
class CharacterSheet;
class EvasionController;
class ParticleSystem;
class SceneObject;

// One character's evasion skill. A use begins in Perform; the ability then calls EndPose once, and EndUse once, when
// the character may shoot again. Uses may overlap after enough cooldown cuts.
//
// An ability takes its holds, starts its routines and makes its objects through this class, which keeps account of
// them. That is what lets a death cut any ability off at any point and leave nothing behind.
class EvasionBase : public std::enable_shared_from_this<EvasionBase> {
public:
    explicit EvasionBase(Ref<EvasionController> controller) : _controller(controller) {}
    virtual ~EvasionBase() = default;

    WiredEvent<> OnEvasionEnd;

    void Use();
    // Ends every use that is under way and gives back all that it holds.
    void Interrupt();
    // Interrupts, and destroys what the ability has put on the character.
    void Dismiss();
    virtual void OnCharacterDeath() {}

protected:
    enum class Hold {
        Invulnerable,  // Shots pass through.
        Damage,        // Hits do no harm.
        Movement,
        Weapon,     // It is hidden.
        Character,  // No moving, shooting, skill or damage.
        SmokeBomb,  // The same, under the smoke bomb's own key.
    };

    virtual void Perform() = 0;
    // Undoes what the ability has changed besides its holds and particles.
    virtual void OnInterrupted() {}

    void Take(Hold hold);
    void Release(Hold hold);
    void EndPose() const;
    void EndUse();
    void Run(Routine routine);

    // A copy of a template under the character, or under `parent`, that lasts as long as the ability. An empty template
    // gives nothing.
    Ref<SceneObject> Attach(Ref<SceneObject> original, Ref<SceneObject> parent = {});
    // The same for particles, which come stopped.
    Ref<ParticleSystem> AttachParticles(Ref<SceneObject> original, Vec3 localPosition);
    // A copy of the sheet's special object that belongs to one use, which destroys it.
    Ref<SceneObject> AttachForUse();
    void PlayBehindCharacter(Ref<ParticleSystem> particles) const;

    SceneObject& Body() const;
    CharacterDataController& Data() const;
    const CharacterSheet& Sheet() const;
    // -1 while the character faces left, else 1.
    float Facing() const;
    // With the bonus of the character's level.
    float BoostedDamage(float damage) const;

    Ref<EvasionController> _controller;

private:
    void Apply(Hold hold, bool block) const;

    int _usesUnderWay = 0;
    std::vector<Hold> _holds;
    std::vector<RoutineHandle> _routines;
    std::vector<Ref<SceneObject>> _attachments;
    std::vector<Ref<SceneObject>> _useObjects;
};
