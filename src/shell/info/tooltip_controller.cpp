/*
 * Exposes the two label references of TooltipController to the reflection system.
 */
#include "shell/info/tooltip_controller.h"

#include "engine/reflection/describe.h"
#include "utils/localization/labels/text_mesh_localizer.h"

REGISTER_TYPE(TooltipController) {
    FIELD(_tooltipTitle);
    FIELD(_tooltipContent);
}
