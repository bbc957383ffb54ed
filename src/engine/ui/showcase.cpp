/*
 * Gathers what lies below its object anew at each paint, then draws it with the graphic's colour,
 * tint and clip.
 */
#include "engine/ui/showcase.h"

#include "engine/graphics/sprite_batch.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(Showcase) { BASE(Graphic); }

void Showcase::Paint(const Brush& brush) const {
    _contents.GatherBelow(Owner(), brush.batch.Visible());
    brush.batch.ResetState();
    _contents.DrawWorld(brush.batch, GetColor() * brush.tint, brush.clip);
}
