/*
 * Casts a circle round the owner at a set interval while enabled, reports each result to the
 * listeners, and ends at the first target in clear sight.
 */
#include "enemies/ai/ai_vision_controller.h"

#include "engine/physics/physics.h"
#include "engine/reflection/describe.h"
#include "progress/characters/character_sheet.h"
#include "progress/helpers/zephon_helpers.h"

REGISTER_TYPE(AIVisionController) {
    FIELD(_visionRadius);
    FIELD(_checkVisionInterval);
    FIELD(_possibleTargetLayers);
    FIELD(_visionBlockersLayers);
    FIELD(_onTargetChange);
    FIELD(_seePlayerFeedback);
    METHOD(OnLoadCharacter);
}

void AIVisionController::OnLoadCharacter(Ref<CharacterSheet> sheet) {
    _visionRadius = static_cast<float>(sheet->PerceptionRadius());
}

// Not on creation alone: a section deactivates its enemies right after making them, which ends the routine.
void AIVisionController::OnEnable() {
    // The running check keeps a second enable from starting a parallel watch.
    if (!_hasSeenTarget && !_visionRoutine.IsRunning()) _visionRoutine = StartRoutine(Watch());
}

Routine AIVisionController::Watch() {
    while (true) {
        const Ref<SceneObject> target = Look();
        // Listeners hear of empty looks too, and they get the target before the flag is set and
        // the feedback appears.
        _onTargetChange.Invoke(target);
        if (target) break;
        co_await Seconds(_checkVisionInterval);
    }
    _hasSeenTarget = true;
    if (_seePlayerFeedback) Instantiate(_seePlayerFeedback, Owner().Position() + Vec3(0, 1, -1));
}

Ref<SceneObject> AIVisionController::Look() const {
    const Vec2 here = Owner().Position2D();
    // The cast travels a distance of 0, so it is a plain overlap test and its direction has no
    // effect.
    const CastHit hit = Physics::CircleCast(here, _visionRadius, {0, 1}, 0, _possibleTargetLayers);
    if (hit && ZephonHelpers::CanSeeTarget(here, hit.object->Position2D(), _visionBlockersLayers).Result) {
        return hit.object;
    }
    return {};
}
