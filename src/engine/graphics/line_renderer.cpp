/*
 * Draws a band along a list of points as quads, segment by segment. Draw has DrawSegment cut each
 * stretch between neighbouring points into tiles, or take it as one, and pass the quads to the
 * batch. With fewer than two points nothing is drawn.
 */
#include "engine/graphics/line_renderer.h"

#include "engine/core/time.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_batch.h"
#include "engine/reflection/describe.h"

namespace {
constexpr int MostTiles = 2000;
}

REGISTER_TYPE(LineRenderer) {
    BASE(Renderer);
    FIELD_AS("points", _points);
    FIELD_AS("worldSpace", _worldSpace);
    FIELD_AS("width", _width);
    FIELD_AS("color", _color);
    FIELD_AS("endAlpha", _endAlpha);
    FIELD_AS("sprite", _sprite);
    FIELD_AS("tiled", _tiled);
    FIELD_AS("scrollSpeed", _scrollSpeed);
}

Vec2 LineRenderer::WorldPoint(size_t index) const {
    return ToVec2(_worldSpace ? _points.at(index) : Owner().TransformPoint(_points.at(index)));
}

Rect LineRenderer::WorldBounds() const {
    if (_points.empty()) return {};
    Vec2 min = WorldPoint(0), max = min;
    for (size_t index = 1; index < _points.size(); ++index) {
        min = glm::min(min, WorldPoint(index));
        max = glm::max(max, WorldPoint(index));
    }
    return Rect::FromCorners(min - _width / 2, max + _width / 2);
}

void LineRenderer::Draw(SpriteBatch& batch) {
    for (size_t index = 1; index < _points.size(); ++index) DrawSegment(batch, index);
}

void LineRenderer::DrawSegment(SpriteBatch& batch, size_t index) const {
    const Vec2 from = WorldPoint(index - 1), along = Normalized(WorldPoint(index) - from);
    const float length = Distance(from, WorldPoint(index));
    // Written so that NaN is turned away too, along with points that coincide.
    if (!(length > 0 && _width > 0)) return;

    const Vec2 side = Vec2(-along.y, along.x) * (_width / 2);
    const bool tiled = _tiled && _sprite;
    // A tile keeps the sprite's proportions: 64 by 32 pixels at width 0.5 gives tiles 1 unit long.
    // Untiled, one tile fills the segment and the loop runs once.
    const float tile = tiled ? _width * _sprite->PixelSize().x / _sprite->PixelSize().y : length;
    // Starts up to a tile early, so that scrolling opens no gap at the first point.
    const float first = tiled ? Repeat(Time::Now() * _scrollSpeed, tile) - tile : 0;
    for (int i = 0; i < MostTiles && first + i * tile < length; ++i) {
        const float start = first + i * tile;
        const auto corner = [&](float distance, float v) {
            // Tiles that stick out are cut, not squeezed: one from -0.7 to 0.3 begins at distance
            // 0 with u at 0.7.
            distance = Clamp(distance, 0, length);
            // The fade counts segments, not lengths: halfway along the second of two, share is (1
            // + 0.5) / 2 = 0.75.
            const float share = (index - 1 + distance / length) / (_points.size() - 1);
            return SpriteBatch::Vertex{from + along * distance + side * (2 * v - 1),
                                       {(distance - start) / tile, v},
                                       _color.WithAlpha(_color.a * Lerp(1, _endAlpha, share))};
        };
        batch.Draw(_sprite.Get(),
                   {corner(start, 0), corner(start + tile, 0), corner(start + tile, 1), corner(start, 1)});
    }
}
