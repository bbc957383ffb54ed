/*
 * Packs pictures into one file and reads them back one at a time. Encode pads each picture,
 * derives its smaller levels and compresses them as one block, then joins a header, a table of
 * rows with names, and the blocks. ReadTable walks just the front of the file; ReadPixels later
 * takes one of its entries to find and unpack a single block. Both directions size the pixels with
 * PixelCount, so a change to the margin or the levels makes existing files unreadable.
 */
#include "engine/graphics/sprite_file.h"

#include <zstd.h>

#include <algorithm>
#include <fstream>

namespace SpriteFile {
namespace {

constexpr uint32_t Signature = 0x31525053;  // "SPR1"

// Written and read as raw memory, so the order and size of these fields, and of those in Shape,
// are the file format. The name follows each row directly, nameLength bytes long with no
// terminator.
struct Row {
    Shape shape;
    uint32_t offset, size, nameLength;
};

template <class T>
void Append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

[[noreturn]] void Damaged(const std::string& file) {
    throw std::runtime_error(file + " is damaged; build again to cook it");
}

// Two channels at a time, each with a spare byte to carry into.
uint32_t Average(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // Adding 2 before dividing by 4 rounds to nearest: channels 1, 2, 2, 2 sum to 7, and 9 >> 2 is
    // 2. A sum reaches at most 4 * 255 + 2 = 1022, which fits in its byte and the spare one. The
    // final masks drop the bits shifted down from the channel above.
    constexpr uint32_t Mask = 0x00ff00ff, Half = 0x00020002;
    const uint32_t even = (a & Mask) + (b & Mask) + (c & Mask) + (d & Mask) + Half;
    const uint32_t odd = (a >> 8 & Mask) + (b >> 8 & Mask) + (c >> 8 & Mask) + (d >> 8 & Mask) + Half;
    return (even >> 2 & Mask) | (odd >> 2 & Mask) << 8;
}

std::string Compress(const std::vector<uint32_t>& pixels) {
    const size_t size = pixels.size() * sizeof(uint32_t);
    std::string packed(ZSTD_compressBound(size), '\0');
    // The buffer starts at zstd's worst case and is then cut to the size really used.
    packed.resize(ZSTD_compress(packed.data(), packed.size(), pixels.data(), size, ZSTD_CLEVEL_DEFAULT));
    return packed;
}

}  // namespace

// Padded sizes are multiples of 4, so both halvings are exact. A 5 by 3 picture pads to 16 by 12,
// and its levels hold 192 + 48 + 12 = 252 pixels.
size_t PixelCount(const Shape& shape) {
    const size_t full = static_cast<size_t>(Padded(shape.pixelWidth)) * Padded(shape.pixelHeight);
    size_t count = 0;
    for (int level = 0; level < Levels; ++level) count += full >> (2 * level);
    return count;
}

std::vector<uint32_t> PaddedLevels(const Picture& picture) {
    const int sourceWidth = picture.shape.pixelWidth, sourceHeight = picture.shape.pixelHeight;
    int width = Padded(sourceWidth), height = Padded(sourceHeight);
    std::vector<uint32_t> levels(PixelCount(picture.shape));
    uint32_t* out = levels.data();
    for (int y = 0; y < height; ++y) {
        // Clamping repeats the first row above the picture and the last one below it. The picture
        // needs at least one pixel each way.
        const uint32_t* row = &picture.pixels[std::clamp(y - Margin, 0, sourceHeight - 1) * sourceWidth];
        out = std::fill_n(out, Margin, row[0]);
        out = std::copy_n(row, sourceWidth, out);
        // The right side takes the margin plus whatever rounding added: for a width of 5 that is
        // 16 - 4 - 5 = 7 pixels.
        out = std::fill_n(out, width - Margin - sourceWidth, row[sourceWidth - 1]);
    }
    // Trails behind `out` in the same buffer, reading the level just written. It skips two rows at
    // a time, so it ends each level exactly where the next begins.
    const uint32_t* larger = levels.data();
    for (int level = 1; level < Levels; ++level, width /= 2, height /= 2)
        for (int y = 0; y < height; y += 2, larger += 2 * width)
            for (int x = 0; x < width; x += 2)
                *out++ = Average(larger[x], larger[x + 1], larger[width + x], larger[width + x + 1]);
    return levels;
}

std::string Encode(std::span<const Picture> pictures) {
    // Offsets count from the start of the file, so the size of the whole table must be known
    // before the first row is written.
    size_t tableSize = 2 * sizeof(uint32_t);
    for (const Picture& picture : pictures) tableSize += sizeof(Row) + picture.name.size();

    std::string table, pixels;
    Append(table, Signature);
    Append(table, static_cast<uint32_t>(pictures.size()));
    for (const Picture& picture : pictures) {
        const std::string packed = Compress(PaddedLevels(picture));
        // Must come before this picture's block is appended, as its offset is the length of the
        // blocks so far.
        Append(table, Row{picture.shape, static_cast<uint32_t>(tableSize + pixels.size()),
                          static_cast<uint32_t>(packed.size()), static_cast<uint32_t>(picture.name.size())});
        table += picture.name;
        pixels += packed;
    }
    return table + pixels;
}

std::vector<Entry> ReadTable(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    const auto read = [&](void* to, size_t size) {
        if (!in.read(static_cast<char*>(to), static_cast<std::streamsize>(size))) Damaged(file);
    };
    uint32_t signature = 0, count = 0;
    read(&signature, sizeof signature);
    read(&count, sizeof count);
    if (signature != Signature) Damaged(file);

    // Grows row by row and reserves nothing from the count, so a count too large for the file ends
    // in a failed read.
    std::vector<Entry> entries;
    while (entries.size() < count) {
        Row row;
        read(&row, sizeof row);
        std::string name(row.nameLength, '\0');
        read(name.data(), name.size());
        entries.push_back({std::move(name), row.shape, row.offset, row.size});
    }
    return entries;
}

std::vector<uint32_t> ReadPixels(const std::string& file, const Entry& entry) {
    std::ifstream in(file, std::ios::binary);
    std::string packed(entry.size, '\0');
    if (!in.seekg(entry.offset).read(packed.data(), entry.size)) Damaged(file);
    std::vector<uint32_t> pixels(PixelCount(entry.shape));
    const size_t size = pixels.size() * sizeof(uint32_t);
    // Zstd reports errors as huge sizes, so this one comparison catches both a failure and a block
    // of the wrong length.
    if (ZSTD_decompress(pixels.data(), size, packed.data(), packed.size()) != size) Damaged(file);
    return pixels;
}

}  // namespace SpriteFile
