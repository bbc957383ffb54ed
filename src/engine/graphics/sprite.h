#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/graphics/sprite_file.h"

// A picture cooked from assets/art/, named in content by its path there: "fx/basic/glow". Loading one reads only its
// measurements; its pixels stay on disk until it is drawn.
class Sprite : public Asset {
public:
    static constexpr float PixelsPerUnit = 100;
    static void Describe(TypeInfo<Sprite>& type);

    // In SVG pixels, which are also the UI's reference pixels.
    Vec2 PixelSize() const { return {Shape().width, Shape().height}; }
    // The unstretched edges in SVG pixels: left, bottom, right, top.
    Vec4 Border() const { return {Shape().border[0], Shape().border[3], Shape().border[2], Shape().border[1]}; }
    // From (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 Pivot() const { return {Shape().pivotX / Shape().width, 1 - Shape().pivotY / Shape().height}; }
    // In world units, with the pivot at the origin.
    const Rect& Bounds() const { return _bounds; }

    // The opacity, 0 to 1, at a point measured like the pivot; 0 outside.
    float AlphaAt(Vec2 uv) const;

    const SpriteFile::Shape& Shape() const { return _entry.shape; }
    // Reads the pixels as SpriteFile lays them out. A damaged file is logged and gives clear ones.
    std::vector<uint32_t> LoadPixels() const;

private:
    static std::unique_ptr<Asset> Load(std::string_view path);

    std::string _file;
    SpriteFile::Entry _entry;
    Rect _bounds;
    mutable std::vector<uint8_t> _alpha;
};
