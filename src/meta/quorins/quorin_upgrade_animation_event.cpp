/*
 * Registers the two blink methods by name for the animation clips.
 */
#include "meta/quorins/quorin_upgrade_animation_event.h"

#include "engine/reflection/describe.h"

REGISTER_TYPE(QuorinUpgradeAnimationEvent) {
    METHOD(StartBlink);
    METHOD(EndBlink);
}
