/*
 * Registers a type without fields, whose creation gives its object a rectangle.
 */
#include "engine/ui/mask.h"

#include "engine/reflection/describe.h"
#include "engine/ui/rect_transform.h"

REGISTER_TYPE(Mask) {}

void Mask::OnCreate() { RectTransform::Of(Owner()); }
