#include "engine/ui/canvas_group.h"

#include "engine/reflection/describe.h"

REGISTER_TYPE(CanvasGroup) {
    FIELD_AS("alpha", _alpha);
    FIELD_AS("interactable", _interactable);
    FIELD_AS("catchesTaps", _catchesTaps);
    METHOD(SetAlpha);
    METHOD(SetInteractable);
    METHOD(SetCatchesTaps);
}
