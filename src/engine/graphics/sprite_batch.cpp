/*
 * Turns each draw request into quads of four corners, moves them to screen space and hands them to
 * the quad stream. The rectangle, sliced and tiled forms all break down into quads that end in
 * Put, which applies the transform, tint, material and clip in force at that moment. That state
 * therefore has to be set before the draw it is meant for. A frame runs from BeginFrame through
 * SetView and the draws to EndFrame; SetView comes before SetTransform, because local transforms
 * are joined to the view's inverse as it stands then.
 */
#include "engine/graphics/sprite_batch.h"

#include "engine/graphics/gl/quad_stream.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"

namespace {

constexpr float MostTiles = 20000;

// Packs red into the lowest byte. Colour (1, 0.5, 0, 0.5) gives red 128, green 64, blue 0 and
// alpha 128, so 0x80004080. Additive leaves the top byte 0: under premultiplied blending, a source
// without alpha takes nothing away from what lies beneath.
uint32_t Premultiplied(const Color& color, bool additive) {
    const auto byte = [](float value) {
        // The test comes first so that negative values and NaN become 0; converting either to an
        // unsigned integer would be undefined.
        return value > 0 ? static_cast<uint32_t>(std::min(value, 1.f) * 255 + 0.5f) : 0;
    };
    const float alpha = Clamp01(color.a);
    return byte(color.r * alpha) | byte(color.g * alpha) << 8 | byte(color.b * alpha) << 16 |
           (additive ? 0 : byte(alpha) << 24);
}

// Corners run anticlockwise from the bottom left, with y up. A uv rectangle of negative width or
// height mirrors the picture without moving the quad.
SpriteBatch::Quad QuadOf(const Rect& area, const Color& tint, const Rect& uv = {0, 0, 1, 1}) {
    const float right = area.x + area.width, top = area.y + area.height;
    return {{{{area.x, area.y}, {uv.x, uv.y}, tint},
             {{right, area.y}, {uv.x + uv.width, uv.y}, tint},
             {{right, top}, {uv.x + uv.width, uv.y + uv.height}, tint},
             {{area.x, top}, {uv.x, uv.y + uv.height}, tint}}};
}

// Where one axis of a sliced sprite is cut: on the area, and within the sprite.
struct Cuts {
    std::array<float, 4> at, uv;

    Cuts(float start, float length, float spriteLength, float near, float far, float pixelSize) {
        // Shrinks the border when both ends together outgrow the area: ends of 10 and 10 pixels at
        // size 1 on a length of 10 give a size of 0.5, so the two inner cuts meet at 5. The uv
        // cuts stay put, so a shrunken border is scaled and not cropped. The test avoids dividing
        // by zero when there is no border.
        if (near + far > 0) pixelSize = std::min(pixelSize, length / (near + far));
        at = {start, start + near * pixelSize, start + length - far * pixelSize, start + length};
        uv = {0, near / spriteLength, 1 - far / spriteLength, 1};
    }
};

}  // namespace

SpriteBatch::SpriteBatch() : _stream(std::make_unique<QuadStream>()) {}
SpriteBatch::~SpriteBatch() = default;

void SpriteBatch::BeginFrame(int width, int height, const Color& background, float time) {
    _stream->BeginFrame(width, height, background, time);
}

bool SpriteBatch::EndFrame() { return _stream->EndFrame(); }
void SpriteBatch::DrawAllNextTime() { _stream->Forget(); }
const std::vector<PixelRect>& SpriteBatch::Damage() const { return _stream->Damage(); }
int SpriteBatch::DrawCalls() const { return _stream->DrawCalls(); }

void SpriteBatch::SetView(const Affine& view) {
    // The view maps the screen square to the world, so its bounds are what shows and its inverse
    // takes world points back to the screen. The reset must follow, since it copies that inverse.
    _visible = TransformedBounds(view, {-1, -1, 2, 2});
    _worldToScreen = InverseInPlane(view);
    ResetState();
}

void SpriteBatch::ResetState() {
    _toScreen = _worldToScreen;
    _material = nullptr;
    _tint = Color::White;
    _clip.reset();
}

// Replaces the earlier local transform and does not add to it. The right-hand factor applies
// first: local to world, then world to screen.
void SpriteBatch::SetTransform(const Affine& localToWorld) { _toScreen = _worldToScreen * localToWorld; }

void SpriteBatch::Put(const Region& region, const Quad& quad) {
    // Blending is settled in the vertex colours and not passed to the stream, which is why it does
    // not split a draw call.
    const bool additive = _material && _material->Blend() == EBlend::Additive;
    QuadStream::Quad corners;
    for (int corner = 0; corner < 4; ++corner) {
        const auto& [position, uv, color] = quad[corner];
        const Vec2 point = _toScreen.Point(position);
        // Sprite uv counts up from the bottom while regions count down from the top row, hence 1 -
        // uv.y. With region.v 0.25 and height 0.5, uv.y 1 lands on 0.25 and uv.y 0 on 0.75.
        corners[corner] = {point.x,
                           point.y,
                           region.u + uv.x * region.width,
                           region.v + (1 - uv.y) * region.height,
                           Premultiplied(color * _tint, additive),
                           region.layer};
    }
    _stream->Add(region, _material ? _material->ActiveEffects() : nullptr, _clip, corners);
}

void SpriteBatch::Draw(const Sprite* sprite, const Quad& quad) { Put(_stream->Locate(sprite), quad); }

void SpriteBatch::Draw(const Sprite* sprite, const Rect& area, const Color& tint, const Rect& uv) {
    if (tint.a > 0) Draw(sprite, QuadOf(area, tint, uv));
}

void SpriteBatch::Draw(const std::shared_ptr<const Texture>& texture, const Quad& quad) {
    if (texture && !texture->pixels.empty()) Put(_stream->Locate(texture), quad);
}

void SpriteBatch::Draw(const std::shared_ptr<const Texture>& texture, const Rect& area, const Color& tint) {
    if (tint.a > 0) Draw(texture, QuadOf(area, tint));
}

void SpriteBatch::DrawSliced(const Sprite& sprite, const Rect& area, const Color& tint, float pixelSize,
                             bool fillCenter) {
    // The border is read here as left, bottom, right, top: the first two are the near ends of x
    // and y.
    const Vec4 border = sprite.Border();
    const Cuts x(area.x, area.width, sprite.PixelSize().x, border[0], border[2], pixelSize);
    const Cuts y(area.y, area.height, sprite.PixelSize().y, border[1], border[3], pixelSize);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect piece = Rect::FromCorners({x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]});
            // A piece is empty where its border is zero, or in the middle when shrunken borders
            // meet.
            if (piece.width <= 0 || piece.height <= 0 || (row == 1 && column == 1 && !fillCenter)) continue;
            Draw(&sprite, piece, tint, Rect::FromCorners({x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}));
        }
    }
}

void SpriteBatch::DrawTiled(const Sprite& sprite, const Rect& area, const Color& tint, float pixelSize) {
    // The count keeps its fraction: an area 5 wide with tiles 2 wide gives 2.5, so three columns,
    // the last one half a tile. The comparison below is negated so that NaN, as from 0 / 0, also
    // falls back to one stretched sprite.
    const Vec2 tile = sprite.PixelSize() * pixelSize, count = area.Size() / tile;
    // A slip of scale must not hang the frame.
    if (!(std::ceil(count.x) * std::ceil(count.y) <= MostTiles)) return Draw(&sprite, area, tint);
    // Without the test on count.x, an area of no width but enormous height would pass the limit
    // and spin through its rows, drawing nothing.
    for (int row = 0; row < count.y && count.x > 0; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 index(column, row), part = glm::min(count - index, 1.f);
            const Rect piece = Rect::FromCorners(area.Min() + index * tile, area.Min() + (index + part) * tile);
            Draw(&sprite, piece, tint, {0, 0, part.x, part.y});
        }
    }
}

void SpriteBatch::ApplyScreenEffect(const Material& material) {
    if (!material.ActiveEffects()) return;
    // Clears the caller's tint and clip, so that the snapshot is drawn back whole and in its own
    // colours. The identity transform then makes the square from -1 to 1 cover the screen, and the
    // last reset drops the pointer to the material.
    ResetState();
    _toScreen = Affine();
    SetMaterial(&material);
    Put(_stream->Snapshot(), QuadOf({-1, -1, 2, 2}, Color::White));
    ResetState();
}

Rect TransformedBounds(const Affine& transform, const Rect& local) {
    const Vec2 center = transform.Point(local.Center());
    // Each side adds up what both local axes contribute to it. A 2 by 1 rectangle turned a quarter
    // gives width 0 + 1 and height 2 + 0. The absolute values let mirrored transforms work too.
    const float width = std::abs(transform.x.x * local.width) + std::abs(transform.y.x * local.height);
    const float height = std::abs(transform.x.y * local.width) + std::abs(transform.y.y * local.height);
    return {center.x - width / 2, center.y - height / 2, width, height};
}

Affine InverseInPlane(const Affine& transform) {
    const float area = Cross(ToVec2(transform.x), ToVec2(transform.y));
    // Rejects zero, subnormal, infinite and NaN areas, by which the division below would give
    // useless axes.
    if (!std::isnormal(area)) return {};
    Affine inverse{.x = Vec3(transform.y.y, -transform.x.y, 0) / area,
                   .y = Vec3(-transform.y.x, transform.x.x, 0) / area};
    // Uses the new axes, so it must come after them. For scale 2 at x = 6 the axis is 0.5 and the
    // origin -3, which takes 8 back to 1.
    inverse.origin = -inverse.Vector(ToVec3(ToVec2(transform.origin)));
    return inverse;
}
