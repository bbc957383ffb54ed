/*
 * Keeps the books for an evasion ability, so that it can be cut off at any point. Derived
 * abilities go through Take, Run and the Attach methods, which record each hold, routine and
 * object; Interrupt then works through those records. A count of uses under way pairs each Use
 * with one OnEvasionEnd, whether the use ends by itself or is cut off.
 */
#include "enemies/evasions/evasion_base.h"

#include <algorithm>

#include "combat/characters/character_data_controller.h"
#include "combat/characters/character_animation_controller.h"
#include "combat/damage/stats_controller.h"
#include "combat/weapons/weapon_graphics_controller.h"
#include "enemies/evasions/evasion_controller.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "progress/characters/character_sheet.h"

void EvasionBase::Use() {
    ++_usesUnderWay;
    Perform();
}

void EvasionBase::Interrupt() {
    // Routines stop first, so that none can take a hold or make an object after the clean-up
    // below.
    for (const RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
    for (const Ref<SceneObject>& object : std::exchange(_useObjects, {})) Destroy(object);
    // Attachments outlast a use, so their particles are only stopped here; Dismiss is what
    // destroys them.
    for (const Ref<SceneObject>& object : _attachments) {
        if (const auto particles = object ? object->GetComponent<ParticleSystem>() : nullptr) particles->Stop();
    }
    while (!_holds.empty()) Release(_holds.back());
    // Called even when no use is under way, for instance from Dismiss, so an override must cope
    // with having nothing to undo.
    OnInterrupted();
    // The pose ends once however many uses overlap, but EndUse runs for each: three uses give one
    // EndEvasionAnimation and three OnEvasionEnd.
    if (_usesUnderWay > 0) EndPose();
    while (_usesUnderWay > 0) EndUse();
}

void EvasionBase::Dismiss() {
    Interrupt();
    for (const Ref<SceneObject>& object : std::exchange(_attachments, {})) Destroy(object);
}

void EvasionBase::Take(Hold hold) {
    // The same hold may be listed twice when uses overlap; each entry needs its own Release.
    _holds.push_back(hold);
    Apply(hold, true);
}

void EvasionBase::Release(Hold hold) {
    const auto held = std::ranges::find(_holds, hold);
    // A hold that is not listed is ignored, so a release that comes after Interrupt does not touch
    // the semaphores again.
    if (held == _holds.end()) return;
    _holds.erase(held);
    Apply(hold, false);
}

void EvasionBase::Apply(Hold hold, bool block) const {
    CharacterDataController& data = Data();
    // The separate key keeps the smoke bomb's block apart from a Character hold, so that releasing
    // one does not release the other.
    const char* const key = hold == Hold::SmokeBomb ? "EvasionBlock" : "Evasion";
    const auto apply = [&](Semaphore& semaphore) {
        if (block) {
            semaphore.Block(key);
        } else {
            semaphore.Release(key);
        }
    };
    switch (hold) {
        case Hold::Invulnerable:
            return apply(data.Stats()->Invulnerable);
        case Hold::Damage:
            return apply(data.CanTakeDamage);
        case Hold::Movement:
            return apply(data.CanMove);
        case Hold::Weapon:
            return apply(data.WeaponGraphics()->ShowWeapon);
        case Hold::Character:
        case Hold::SmokeBomb:
            return block ? data.BlockCharacter(key) : data.ReleaseCharacter(key);
    }
}

void EvasionBase::EndPose() const { _controller->EndEvasionAnimation.Invoke(); }

void EvasionBase::EndUse() {
    // Stops a late or repeated call from taking the count below zero and raising an end that has
    // no matching use.
    if (_usesUnderWay == 0) return;
    --_usesUnderWay;
    OnEvasionEnd.Invoke();
}

void EvasionBase::Run(Routine routine) {
    // Finished handles are dropped at each start, so the list does not grow over a long run.
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    const RoutineHandle started = _controller->StartRoutine(std::move(routine));
    _routines.push_back(started);
}

Ref<SceneObject> EvasionBase::Attach(Ref<SceneObject> original, Ref<SceneObject> parent) {
    if (!original) return {};
    return _attachments.emplace_back(Instantiate(original, parent ? parent : Ref<SceneObject>(Body())));
}

Ref<ParticleSystem> EvasionBase::AttachParticles(Ref<SceneObject> original, Vec3 localPosition) {
    const Ref<SceneObject> copy = Attach(original);
    if (!copy) return {};
    copy->SetLocalPosition(localPosition);
    const auto particles = copy->GetComponent<ParticleSystem>();
    particles->Stop();
    return particles;
}

Ref<SceneObject> EvasionBase::AttachForUse() {
    // Clears entries whose use has already destroyed its object.
    std::erase_if(_useObjects, [](const Ref<SceneObject>& object) { return !object; });
    const Ref<SceneObject> copy = Instantiate(Sheet().EvasionSpecialObject(), Body());
    copy->SetLocalPosition(Vec3(0));
    return _useObjects.emplace_back(copy);
}

void EvasionBase::PlayBehindCharacter(Ref<ParticleSystem> particles) const {
    const Ref<SpriteRenderer> torso = Data().Animation()->GetSpriteRenderer();
    const auto rig = torso->GetComponentInParent<SortingGroup>();
    // Read at each call, as the order may change. One below the whole rig if there is a sorting
    // group, else below the torso alone: a rig at 5 puts the particles at 4.
    const int order = (rig ? rig->SortingOrder() : torso->SortingOrder()) - 1;
    for (const auto& system : particles->Owner().GetComponentsInChildren<ParticleSystem>()) {
        system->SetSortingOrder(order);
    }
    particles->Play();
}

SceneObject& EvasionBase::Body() const { return _controller->Owner(); }

CharacterDataController& EvasionBase::Data() const { return *_controller->Data(); }

const CharacterSheet& EvasionBase::Sheet() const { return *_controller->Character(); }

float EvasionBase::Facing() const { return Data().Animation()->FlipX() ? -1 : 1; }

// The bonus is a fraction: 10 damage with a bonus of 0.25 gives 12.5.
float EvasionBase::BoostedDamage(float damage) const { return damage + damage * Data().Stats()->EvasionDamageBonus(); }
