/*
 * Paints a sprite, or a plain colour without one, and answers hit tests and size questions for it.
 * Paint and Covers both take the sprite from Shown and the area from DrawnArea, so that taps are
 * tested against the proportions that are drawn. Paint then cuts the area down to the share that
 * the fill leaves, or hands over to PaintRadial.
 */
#include "engine/ui/image.h"

#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_batch.h"
#include "engine/reflection/describe.h"
#include "engine/ui/rect_transform.h"

REGISTER_TYPE(Image) {
    FIELD_AS("sprite", _sprite);  // First, so that content can give it alone.
    BASE(Graphic);
    FIELD_AS("keepAspect", _keepAspect);
    FIELD_AS("tiled", _tiled);
    FIELD_AS("pixelSize", _pixelSize);
    FIELD_AS("fill", _fill);
    FIELD_AS("reverseFill", _reverseFill);
    FIELD_AS("pointsAlongReading", _pointsAlongReading);
    FIELD_AS("amount", _amount);
    FIELD_AS("alphaHitThreshold", _alphaHitThreshold);
    METHOD(SetSprite);
    METHOD(SetFillAmount);
}

namespace {

// The part of `whole` that `share` marks out of a unit square.
Rect PartOf(const Rect& whole, const Rect& share) {
    return Rect::FromCorners(whole.Min() + whole.Size() * share.Min(), whole.Min() + whole.Size() * share.Max());
}

}  // namespace

void Image::SetSprite(Ref<Sprite> sprite) {
    _sprite = sprite;
    MarkLayoutStale();
}

void Image::SetOverrideSprite(Ref<Sprite> sprite) {
    _overrideSprite = sprite;
    MarkLayoutStale();
}

void Image::SetNativeSize() {
    if (!Shown()) return;
    const auto rect = GetRect();
    const Anchors anchors = rect->GetAnchors();
    // Both anchors go to one point, so that the size set below is the full size and not an
    // addition to the span between them.
    const Vec2 middle = (anchors.min + anchors.max) / 2.f;
    rect->SetAnchors(middle, middle);
    rect->SetSizeDelta(ContentSize({}));
}

void Image::Paint(const Brush& brush) const {
    const Rect area = DrawnArea(brush.area);
    const Color color = GetColor() * brush.tint;
    if (area.width <= 0 || area.height <= 0 || (_fill != FillMethod::none && _amount <= 0)) return;
    if (_fill == FillMethod::radial) return PaintRadial(brush.batch, area, color);

    const bool isMirrored = IsMirrored();
    const float amount = Clamp01(_amount);
    // Two reversals cancel out: in a mirrored layout, a reversed horizontal fill grows from the
    // left again. From the right, an amount of 0.3 starts at 0.7.
    const bool fromRight = _reverseFill != (isMirrored && _fill == FillMethod::horizontal);
    const float start = (_fill == FillMethod::horizontal ? fromRight : _reverseFill) ? 1 - amount : 0;
    const Rect share = _fill == FillMethod::horizontal ? Rect{start, 0, amount, 1}
                       : _fill == FillMethod::vertical ? Rect{0, start, 1, amount}
                                                       : Rect{0, 0, 1, 1};
    const bool isFlipped = isMirrored && _pointsAlongReading;
    const Sprite* sprite = Shown();
    // Tiling wins over slicing, and a missing sprite ends in the last branch. There a negative
    // width turns the texture round: {0, 0, 1, 1} becomes {1, 0, -1, 1}.
    if (sprite && _tiled)
        brush.batch.DrawTiled(*sprite, PartOf(area, share), color, _pixelSize);
    else if (sprite && sprite->Border() != Vec4(0))
        brush.batch.DrawSliced(*sprite, PartOf(area, share), color, _pixelSize);
    else
        brush.batch.Draw(sprite, PartOf(area, share), color,
                         isFlipped ? Rect{share.Max().x, share.y, -share.width, share.height} : share);
}

bool Image::Covers(Vec2 point, const Rect& area) const {
    if (_alphaHitThreshold <= 0 || !Shown()) return true;
    const Rect drawn = DrawnArea(area);
    Vec2 at = (point - drawn.Min()) / drawn.Size();
    if (_pointsAlongReading && IsMirrored()) at.x = 1 - at.x;
    return Shown()->AlphaAt(at) >= _alphaHitThreshold;
}

Vec2 Image::ContentSize(std::optional<float>) const { return Shown() ? Shown()->PixelSize() * _pixelSize : Vec2(0); }

bool Image::IsMirrored() const {
    const auto rect = GetRect();
    return rect && rect->MirrorsContent();
}

const Sprite* Image::Shown() const { return _overrideSprite ? _overrideSprite.Get() : _sprite.Get(); }

Rect Image::DrawnArea(const Rect& area) const {
    if (!_keepAspect || !Shown()) return area;
    // The smaller scale lets the whole sprite fit: 50 by 50 in 200 by 100 has the scales 4 and 2,
    // and is drawn 100 by 100 in the middle.
    const Vec2 scale = area.Size() / Shown()->PixelSize();
    const Vec2 half = Shown()->PixelSize() * std::min(scale.x, scale.y) / 2.f;
    return Rect::FromCorners(area.Center() - half, area.Center() + half);
}

// A fan of up to eight triangles, from the middle to the edge of the square.
void Image::PaintRadial(SpriteBatch& batch, const Rect& area, Color color) const {
    // Steps of 45 degrees put a vertex on each corner that the sweep passes; a triangle that
    // spanned a corner would cut it off.
    constexpr float Eighth = 45;
    const auto vertexAt = [&](Vec2 uv) { return SpriteBatch::Vertex{area.Min() + area.Size() * uv, uv, color}; };
    const auto edgeAt = [&](float angle) {
        // Dividing by the longer component stretches the direction to the square's edge: at 45
        // degrees it becomes (1, 1), the corner.
        const Vec2 direction = DirectionAt(90 + (_reverseFill ? angle : -angle));
        return vertexAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    const float sweep = Clamp01(_amount) * 360;
    for (float angle = 0; angle < sweep; angle += Eighth) {
        const auto end = edgeAt(std::min(angle + Eighth, sweep));
        // `end` is given twice, which folds the four-cornered shape into a triangle.
        batch.Draw(Shown(), {vertexAt({0.5f, 0.5f}), edgeAt(angle), end, end});
    }
}
