/*
 * Places one sprite in the world. Area gives its rectangle around the pivot and Placement the
 * owner's transform with the flips; WorldBounds and Draw both build on these two, so the reported
 * bounds follow what is drawn.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_batch.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(SpriteRenderer) {
    FIELD_AS("sprite", _sprite);  // First, so that content can give it alone.
    BASE(Renderer);
    FIELD_AS("color", _color);
    FIELD_AS("flipX", _flipX);
    FIELD_AS("flipY", _flipY);
    FIELD_AS("drawMode", _drawMode);
    FIELD_AS("size", _size);
    METHOD(SetSprite);
    METHOD(SetColor);
    METHOD(SetFlipX);
}

Rect SpriteRenderer::Area(const Sprite& sprite) const {
    if (_drawMode == EDrawMode::Simple) return sprite.Bounds();
    // The pivot is a fraction of the size: a size of 4 by 2 with pivot (0.5, 0.5) starts at (-2,
    // -1).
    const Vec2 corner = -_size * sprite.Pivot();
    return {corner.x, corner.y, _size.x, _size.y};
}

Affine SpriteRenderer::Placement() const {
    Affine placement = Owner().ToWorld();
    // Turns the axis round but leaves the origin alone, which keeps the pivot in place.
    if (_flipX) placement.x = -placement.x;
    if (_flipY) placement.y = -placement.y;
    return placement;
}

Rect SpriteRenderer::WorldBounds() const { return TransformedBounds(Placement(), _sprite ? Area(*_sprite) : Rect()); }

void SpriteRenderer::Draw(SpriteBatch& batch) {
    const Sprite* sprite = _sprite.Get();
    if (!sprite) return;
    batch.SetTransform(Placement());
    switch (_drawMode) {
        case EDrawMode::Simple: return batch.Draw(sprite, Area(*sprite), _color);
        // One border pixel measures 1 / PixelsPerUnit units, the scale also used for tiles.
        case EDrawMode::Sliced: return batch.DrawSliced(*sprite, Area(*sprite), _color, 1 / Sprite::PixelsPerUnit);
        case EDrawMode::Tiled: return batch.DrawTiled(*sprite, Area(*sprite), _color, 1 / Sprite::PixelsPerUnit);
    }
}
