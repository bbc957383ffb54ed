/*
 * Lists the fields that content can set on an effect.
 */
#include "combat/effects/effect_data.h"

#include "engine/reflection/describe.h"
#include "engine/scene/scene_object.h"

REGISTER_TYPE(EffectData) {
    FIELD(_looping);
    FIELD(_delay);
    FIELD(_visualEffect);
    FIELD(_soundEffect);
}
