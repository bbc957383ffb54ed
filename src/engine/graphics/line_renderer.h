#pragma once

#include <vector>

#include "engine/graphics/renderer.h"

class Sprite;

// A band along two or more points: plain, or a sprite stretched or repeated along it.
class LineRenderer : public Renderer {
public:
    static void Describe(TypeInfo<LineRenderer>& type);

    // The points are in the world, unless "worldSpace" is off.
    Vec3 GetPosition(int index) const { return _points.at(index); }
    void SetPosition(int index, Vec3 point) { _points.at(index) = point; }
    void SetPositions(std::vector<Vec3> points) { _points = std::move(points); }
    void SetPositionCount(int count) { _points.resize(count); }
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    Rect WorldBounds() const override;
    void Draw(SpriteBatch& batch) override;

private:
    Vec2 WorldPoint(size_t index) const;
    // The stretch that ends at this point.
    void DrawSegment(SpriteBatch& batch, size_t index) const;

    std::vector<Vec3> _points{Vec3(0), Vec3(0)};
    bool _worldSpace = true;
    float _width = 0.1f;
    Color _color;
    float _endAlpha = 1;  // The colour's alpha is multiplied by this at the last point.
    Ref<Sprite> _sprite;
    bool _tiled = false;
    float _scrollSpeed = 0;  // Units a second that the tiles run toward the last point.
};
