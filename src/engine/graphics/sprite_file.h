#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The cooked form of one SVG file: a table of its sprites, then each one's compressed pixels. The table is read without
// touching the pixels, so a sprite costs next to nothing until it is drawn.
namespace SpriteFile {

constexpr const char* Extension = ".sprites";

// Pixels are premultiplied RGBA, top row first, at full, half and quarter size. A margin of repeated edge pixels, still
// one wide at quarter size, keeps filtering from reaching a neighbour in the atlas.
constexpr int Levels = 3;
constexpr int Margin = 1 << (Levels - 1);
constexpr int Padded(int size) { return (size + Margin - 1) / Margin * Margin + 2 * Margin; }

struct Shape {
    float width = 0, height = 0;       // In SVG pixels, like the next two.
    float pivotX = 0, pivotY = 0;      // From the top left.
    std::array<float, 4> border = {};  // Left, top, right, bottom.
    int32_t pixelWidth = 0, pixelHeight = 0;
};

struct Entry {
    std::string name;  // Empty when the whole file is the sprite.
    Shape shape;
    uint32_t offset = 0, size = 0;  // Of its pixels in the file.
};

struct Picture {
    std::string name;
    Shape shape;
    std::vector<uint32_t> pixels;  // Full size, without margin.
};

// Of all levels, with their margins.
size_t PixelCount(const Shape& shape);

// The picture's pixels as they are stored and uploaded: padded, level after level.
std::vector<uint32_t> PaddedLevels(const Picture& picture);
std::string Encode(std::span<const Picture> pictures);

// Both throw on a damaged file. The pixels come padded, level after level.
std::vector<Entry> ReadTable(const std::string& file);
std::vector<uint32_t> ReadPixels(const std::string& file, const Entry& entry);

}  // namespace SpriteFile
