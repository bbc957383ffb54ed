/*
 * Registers five events for content; each fires from the pointer method of its kind.
 */
#include "engine/ui/pointer/pointer_trigger.h"

#include "engine/reflection/describe.h"

REGISTER_TYPE(PointerTrigger) {
    FIELD_AS("onDown", _onDown);
    FIELD_AS("onUp", _onUp);
    FIELD_AS("onClick", _onClick);
    FIELD_AS("onEnter", _onEnter);
    FIELD_AS("onExit", _onExit);
}
