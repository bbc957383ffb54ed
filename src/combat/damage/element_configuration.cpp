/*
 * Describes to reflection the element, particles and enemy sets that configure one boss element.
 */
#include "combat/damage/element_configuration.h"

#include "engine/graphics/particle_system.h"
#include "engine/reflection/describe.h"
#include "meta/patrols/enemy_set.h"

REGISTER_TYPE(ElementConfiguration) {
    FIELD(_element);
    FIELD(_changeStageParticle);
    FIELD(_shieldParticle);
    FIELD(_enemiesSets);
}
