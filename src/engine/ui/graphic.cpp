/*
 * Holds the colour, material and tap setting that drawn objects share, and passes layout changes
 * on to the canvas.
 */
#include "engine/ui/graphic.h"

#include "engine/graphics/material.h"
#include "engine/reflection/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

REGISTER_TYPE(Graphic) {
    FIELD_AS("color", _color);
    FIELD_AS("material", _material);
    FIELD_AS("catchesTaps", _catchesTaps);
    METHOD(SetColor);
    METHOD(SetAlpha);
}

// Leaves the layout alone, as SetColor and SetAlpha do; OnFieldsChanged marks it stale.
void Graphic::SetMaterial(Ref<Material> material) { _material = material; }

Ref<RectTransform> Graphic::GetRect() const { return RectTransform::Of(Owner()); }

void Graphic::OnCreate() { GetRect(); }

void Graphic::MarkLayoutStale() const { Canvas::MarkLayoutStale(Owner()); }
