/*
 * Exposes the element's list of labels to the reflection system.
 */
#include "shell/info/weapon_attributes_display_element.h"

#include "engine/reflection/describe.h"
#include "engine/ui/label.h"

REGISTER_TYPE(WeaponAttributesDisplayElement) { FIELD(_textElements); }
