/*
 * Registers colour and offset, the two settings of the second drawing.
 */
#include "engine/ui/shadow.h"

#include "engine/reflection/describe.h"

REGISTER_TYPE(Shadow) {
    FIELD_AS("color", _color);
    FIELD_AS("offset", _offset);
}
