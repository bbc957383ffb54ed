/*
 * Keeps one indicator for each target being held, made from the template under the target's own
 * object when the hold starts and destroyed when it ends.
 */
#include "run/interaction/interaction_canvas.h"

#include "engine/reflection/describe.h"
#include "run/interaction/interaction_behaviour.h"
#include "run/interaction/interaction_indicator.h"
#include "run/scene_instance.h"

REGISTER_TYPE(InteractionCanvas) { FIELD(_interactionIndicator); }

Ref<InteractionCanvas> InteractionCanvas::Instance() { return SceneInstance<InteractionCanvas>(); }

void InteractionCanvas::AddItem(Ref<InteractionBehaviour> target) {
    const Ref<SceneObject> indicator = Instantiate(_interactionIndicator, target->Owner());
    indicator->GetComponentInChildren<InteractionIndicator>()->SetInteraction(target);
    _indicators[target] = indicator;
}

void InteractionCanvas::RemoveItem(Ref<InteractionBehaviour> target) {
    // `extract` finds and removes the entry in one step; for a target without an indicator it
    // comes back empty and nothing happens.
    if (const auto removed = _indicators.extract(target)) Destroy(removed.mapped());
}
