#pragma once

#include "engine/core/named_enum.h"
#include "engine/graphics/renderer.h"

class Sprite;

NAMED_ENUM(EDrawMode, Simple, Sliced, Tiled);

// Draws one sprite with its pivot at the object: at its own size, or sliced or tiled to fill a given one.
class SpriteRenderer : public Renderer {
public:
    static void Describe(TypeInfo<SpriteRenderer>& type);

    const Ref<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Flips mirror about the pivot.
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    EDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(EDrawMode mode) { _drawMode = mode; }
    // In units; it counts only when sliced or tiled.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

    Rect WorldBounds() const override;
    void Draw(SpriteBatch& batch) override;

private:
    Rect Area(const Sprite& sprite) const;
    Affine Placement() const;

    Ref<Sprite> _sprite;
    Color _color;
    bool _flipX = false;
    bool _flipY = false;
    EDrawMode _drawMode = EDrawMode::Simple;
    Vec2 _size{1, 1};
};
