/*
 * Follows one target's progress and draws it as the fill of a bar, hidden while there is none to
 * show.
 */
#include "run/interaction/interaction_indicator.h"

#include "engine/reflection/describe.h"
#include "engine/ui/image.h"
#include "run/interaction/interaction_behaviour.h"

REGISTER_TYPE(InteractionIndicator) { FIELD(_bar); }

void InteractionIndicator::SetInteraction(Ref<InteractionBehaviour> instance) {
    _interaction = instance;
    Owner().SetLocalPosition(Vec2(0, instance->IndicatorHeight()));
}

void InteractionIndicator::Update() {
    const float progress = _interaction ? _interaction->InteractionPercentage() : 0;
    // Switches the object two levels above the bar, so everything under that vanishes with it.
    _bar->Owner().Parent()->Parent()->SetActive(progress > 0);
    _bar->SetFillAmount(progress);
}
