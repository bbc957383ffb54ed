#pragma once

#include "engine/core/math.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class Material;
class QuadStream;
struct PixelRect;
class Sprite;
struct Region;
struct Texture;

// Everything on screen is a quad that passed through here. Quads appear in the order given, and neighbours that share
// an atlas page, a clip rectangle and their material's effects become one draw call; tint, transform and additive
// blending never split one. y is up everywhere. A null sprite is plain white.
//
// Before each renderer draws, the transform is the identity, the material is its own and there is no clip.
class SpriteBatch {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;  // Within the sprite: (0, 0) is its bottom left, (1, 1) its top right.
        Color color;
    };
    using Quad = std::array<Vertex, 4>;  // Round its edge; repeat the last corner for a triangle.

    SpriteBatch();  // Needs the window's GL context.
    ~SpriteBatch();

    // From the coordinates of what is drawn next to world units, or to pixels for an overlay.
    void SetTransform(const Affine& localToWorld);
    void SetMaterial(const Material* material) { _material = material; }
    // Multiplies every colour.
    void SetTint(const Color& tint) { _tint = tint; }
    // In screen pixels from the bottom left.
    void SetClip(const std::optional<Rect>& pixels) { _clip = pixels; }

    void Draw(const Sprite* sprite, const Quad& quad);
    void Draw(const Sprite* sprite, const Rect& area, const Color& tint, const Rect& uv = {0, 0, 1, 1});
    void Draw(const std::shared_ptr<const Texture>& texture, const Quad& quad);
    void Draw(const std::shared_ptr<const Texture>& texture, const Rect& area, const Color& tint);

    // Keeps the sprite's border unstretched, each of its SVG pixels `pixelSize` wide; a small area shrinks the border.
    void DrawSliced(const Sprite& sprite, const Rect& area, const Color& tint, float pixelSize, bool fillCenter = true);
    // Repeats the sprite from the area's bottom left, cutting the last row and column.
    void DrawTiled(const Sprite& sprite, const Rect& area, const Color& tint, float pixelSize);

    // The part of the world (or, for an overlay, of the screen) that shows; large renderers skip the rest.
    const Rect& Visible() const { return _visible; }

    // For whoever runs the frame. `time` moves the shine.
    void BeginFrame(int width, int height, const Color& background, float time);
    // `view` takes the screen, from -1 to 1 both ways, to the world.
    void SetView(const Affine& view);
    void ResetState();
    void ApplyScreenEffect(const Material& material);  // To all that was drawn so far.
    // Draws only where the frame differs from the last, on a buffer that keeps it: whether anything was drawn.
    bool EndFrame();
    // For a buffer that lost its picture.
    void DrawAllNextTime();
    // Where the last frame was drawn, in pixels: nothing when it was like the one before.
    const std::vector<PixelRect>& Damage() const;
    int DrawCalls() const;

private:
    void Put(const Region& region, const Quad& quad);

    std::unique_ptr<QuadStream> _stream;
    Rect _visible;
    Affine _worldToScreen;
    Affine _toScreen;
    const Material* _material = nullptr;  // Only until the next reset.
    Color _tint;
    std::optional<Rect> _clip;
};

// The smallest upright rectangle round a transformed one.
Rect TransformedBounds(const Affine& transform, const Rect& local);
// Undoes a transform as seen from above. One that is flat gives the identity.
Affine InverseInPlane(const Affine& transform);
