/*
 * Registers Speaker for reflection, tying the keys used in content to its private fields.
 */
#include "engine/flowchart/speaker.h"

#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(Speaker) {
    FIELD_AS("nameCode", _nameCode);
    FIELD_AS("color", _color);
    FIELD_AS("portrait", _portrait);
    FIELD_AS("moods", _moods);
}
