/*
 * Ties a font's family name and boldness to their field names.
 */
#include "engine/ui/font.h"

#include "engine/reflection/describe.h"

REGISTER_TYPE(Font) {
    FIELD_AS("family", _family);
    FIELD_AS("bold", _bold);
}
