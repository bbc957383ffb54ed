/*
 * Keeps pictures in GL array textures and hands out the regions where they lie. Find looks a
 * picture up and uploads it on a miss: small ones go through Reserve onto shelves of shared pages,
 * larger ones get a texture of their own. AddPage takes pages from sheets, which are textures with
 * a layer for each page. EndFrame belongs after the drawing of a frame, since it may drop the
 * pages and with them the regions given out. All of it needs a current GL context.
 */
#include "engine/graphics/gl/texture_cache.h"

#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_file.h"
#include "engine/graphics/texture.h"

#include <algorithm>

namespace {

constexpr int PageSize = 2048;
constexpr size_t UsualPageLimit = 2;  // 21 MB each. Beyond it the atlas starts afresh with what is still being drawn.
// In padded pixels at full size: 1024 by 400 just fits, 1024 by 401 gets its own texture.
constexpr int LargestPackedArea = 640 * 640;
constexpr int LargestPackedTexture = 256;
constexpr int BackdropIdleFrames = 120;
constexpr int WhiteSize = SpriteFile::Padded(1);  // A white square opens every page, so plain quads split no batch.

// Grows by one for each picture, whatever its number of levels, and for the white square of each
// new page.
uint64_t uploads = 0;

// From padded pixels laid out level after level, of which the first is `width` by `height`: leaves out the first
// `skipped` and uploads the next `levels` as the texture's from 0. x and y are where they go at its level 0.
void UploadLevels(int x, int y, int layer, int width, int height, const uint32_t* pixels, int skipped, int levels) {
    // A picture of 64 by 32 with one level skipped passes over 2048 pixels, and its 32 by 16 level
    // becomes the texture's level 0.
    for (int level = 0; level < skipped; ++level) pixels += (width >> level) * (height >> level);
    width >>= skipped;
    height >>= skipped;
    ++uploads;
    for (int level = 0; level < levels; ++level) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, x >> level, y >> level, layer, width >> level, height >> level, 1,
                        GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        pixels += (width >> level) * (height >> level);
    }
}

}  // namespace

GLuint CreateTexture(int width, int height, int levels, GLenum format) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GLuint CreateLayers(int width, int height, int layers, int levels, GLenum format) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, levels, format, width, height, layers);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

TextureCache::TextureCache() : _pageLimit(UsualPageLimit) {}

TextureCache::~TextureCache() {
    DropPages();
    for (auto& [sprite, backdrop] : _backdrops) glDeleteTextures(1, &backdrop.region.texture);
    for (auto& [texture, upload] : _uploads) glDeleteTextures(1, &upload.texture);
}

Region TextureCache::Find(const Sprite& sprite) {
    if (const auto packed = _packed.find(sprite.Id()); packed != _packed.end()) return packed->second;
    if (const auto backdrop = _backdrops.find(sprite.Id()); backdrop != _backdrops.end()) {
        // Keeps the backdrop from counting as idle in EndFrame. Packed sprites need no such stamp,
        // as they go with their pages.
        backdrop->second.lastFrame = _frame;
        return backdrop->second.region;
    }

    const std::vector<uint32_t> pixels = sprite.LoadPixels();
    const SpriteFile::Shape& shape = sprite.Shape();
    const int width = SpriteFile::Padded(shape.pixelWidth), height = SpriteFile::Padded(shape.pixelHeight);
    const bool packs = width * height <= LargestPackedArea && std::max(width, height) <= PageSize / 2;
    // As it lies on the device, without the levels left out.
    const int placedWidth = width >> _skippedLevels, placedHeight = height >> _skippedLevels;
    const Spot spot = packs ? Reserve(placedWidth, placedHeight)
                            : Spot{CreateLayers(placedWidth, placedHeight, 1, Levels()), 0, 0, 0};
    glBindTexture(GL_TEXTURE_2D_ARRAY, spot.texture);
    UploadLevels(spot.x, spot.y, spot.layer, width, height, pixels.data(), _skippedLevels, Levels());

    // What is measured in full-size pixels shrinks with the skipped levels: with one skipped, a
    // sprite 100 pixels wide covers 50 texels, or 50 / 2048 of a page. The margin stays outside
    // the region.
    const float scale = 1.f / static_cast<float>(1 << _skippedLevels);
    const float across = packs ? PageSize : placedWidth, down = packs ? PageSize : placedHeight;
    const Region region{spot.texture,
                        (spot.x + SpriteFile::Margin * scale) / across,
                        (spot.y + SpriteFile::Margin * scale) / down,
                        shape.pixelWidth * scale / across,
                        shape.pixelHeight * scale / down,
                        static_cast<float>(spot.layer)};
    if (packs)
        _packed[sprite.Id()] = region;
    else
        _backdrops[sprite.Id()] = {region, _frame};
    return region;
}

Region TextureCache::Find(const std::shared_ptr<const Texture>& texture) {
    if (std::max(texture->width, texture->height) <= LargestPackedTexture) {
        PackedTexture& packed = _packedTextures[texture.get()];
        // A new entry holds an empty weak pointer, which also counts as expired, so one test
        // covers both a first use and an address taken over from a dead texture.
        if (packed.source.expired()) packed = {texture, Pack(*texture)};
        return packed.region;
    }
    Upload& upload = _uploads[texture.get()];
    if (upload.source.expired()) {
        // For a new entry the name is 0, which GL ignores.
        glDeleteTextures(1, &upload.texture);
        upload = {texture, CreateLayers(texture->width, texture->height, 1, 1)};
        ++uploads;
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, 0, texture->width, texture->height, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        texture->pixels.data());
    }
    return {upload.texture};
}

Region TextureCache::White(GLuint preferredPage) {
    if (_pages.empty()) AddPage();
    const auto page = std::ranges::find(_pages, preferredPage, &Page::texture);
    const Page& white = page != _pages.end() ? *page : _pages.front();
    // The region has no size, so all corners sample the middle of the white square, away from its
    // neighbours on the page.
    constexpr float Middle = WhiteSize / 2.0f / PageSize;
    return {white.texture, Middle, Middle, 0, 0, static_cast<float>(white.layer)};
}

Region TextureCache::Pack(const Texture& texture) {
    const SpriteFile::Picture picture{"", {.pixelWidth = texture.width, .pixelHeight = texture.height}, texture.pixels};
    const int width = SpriteFile::Padded(texture.width), height = SpriteFile::Padded(texture.height);
    const Spot spot = Reserve(width, height);
    glBindTexture(GL_TEXTURE_2D_ARRAY, spot.texture);
    // Run-time textures keep their full size whatever _skippedLevels says. Only as many levels go
    // up as the page has, so here it is the smallest that are left out.
    UploadLevels(spot.x, spot.y, spot.layer, width, height, SpriteFile::PaddedLevels(picture).data(), 0, Levels());
    constexpr float Side = PageSize;
    return {spot.texture,
            (spot.x + SpriteFile::Margin) / Side,
            (spot.y + SpriteFile::Margin) / Side,
            texture.width / Side,
            texture.height / Side,
            static_cast<float>(spot.layer)};
}

// Takes the first shelf with room at its right end, then a new shelf below the last one of a page,
// then a new page. The width must not exceed PageSize, and the height must fit under a fresh
// page's white square: the recursion ends by that.
TextureCache::Spot TextureCache::Reserve(int width, int height) {
    // A picture must be at least two thirds as high as its shelf, which limits the wasted height:
    // a shelf of 96 takes heights from 64 to 96.
    for (Page& page : _pages)
        for (Shelf& shelf : page.shelves)
            if (height <= shelf.height && height * 3 >= shelf.height * 2 && shelf.used + width <= PageSize) {
                shelf.used += width;
                return {page.texture, shelf.used - width, shelf.top, page.layer};
            }
    // The white square's shelf is there from the start, so back() has one to return on each page.
    for (Page& page : _pages)
        if (const int top = page.shelves.back().top + page.shelves.back().height; top + height <= PageSize) {
            page.shelves.push_back({top, height, width});
            return {page.texture, 0, top, page.layer};
        }
    AddPage();
    return Reserve(width, height);
}

void TextureCache::AddPage() {
    // A sheet is made with room for the pages up to the limit, which the drawing of a scene rarely passes; past it,
    // the frame goes on with a sheet of one more, until the atlas starts afresh. The last page is always on the last
    // sheet.
    const bool hasRoom = !_sheets.empty() && _pages.back().layer + 1 < _sheets.back().second;
    if (!hasRoom) {
        // With a limit of 2, the first sheet gets 2 layers; a third page finds both taken and gets
        // a sheet of 1.
        const int room = std::max(1, static_cast<int>(_pageLimit) - static_cast<int>(_pages.size()));
        _sheets.emplace_back(CreateLayers(PageSize, PageSize, room, Levels()), room);
    }
    const GLuint sheet = _sheets.back().first;
    const int layer = hasRoom ? _pages.back().layer + 1 : 0;
    _pages.push_back({sheet, layer, {{0, WhiteSize, WhiteSize}}});
    glBindTexture(GL_TEXTURE_2D_ARRAY, sheet);
    // Each level has a quarter of the pixels of the one before, so together they stay under 4/3 of
    // the first, and twice the square is enough.
    const std::vector<uint32_t> white(2 * WhiteSize * WhiteSize, 0xffffffff);
    UploadLevels(0, 0, layer, WhiteSize, WhiteSize, white.data(), 0, Levels());
}

void TextureCache::SkipLevels(int levels) {
    // At least one level is left, so Levels() never falls below 1.
    levels = std::clamp(levels, 0, SpriteFile::Levels - 1);
    if (levels == _skippedLevels) return;
    // Pages and backdrops were sized for the old number of levels. Large run-time textures have a
    // single level at full size and stay.
    DropPages();
    for (auto& [sprite, backdrop] : _backdrops) glDeleteTextures(1, &backdrop.region.texture);
    _backdrops.clear();
    _skippedLevels = levels;
}

int TextureCache::Levels() const { return SpriteFile::Levels - _skippedLevels; }

void TextureCache::DropPages() {
    for (const auto& [sheet, layers] : _sheets) glDeleteTextures(1, &sheet);
    _sheets.clear();
    _pages.clear();
    _packed.clear();
    _packedTextures.clear();
}

uint64_t TextureCache::Uploads() { return uploads; }

void TextureCache::EndFrame() {
    // A scene that fills the usual pages by itself gets room to grow instead of being repacked every frame.
    if (_justRepacked) _pageLimit = std::max(UsualPageLimit, _pages.size() + 1);
    // Three pages against a limit of 2 are dropped, and the next frame packs only what it draws.
    // If that takes three again, the limit becomes 4 and they stay; if it takes one, the limit is
    // 2.
    _justRepacked = _pages.size() > _pageLimit;
    if (_justRepacked) DropPages();

    ++_frame;
    std::erase_if(_backdrops, [this](auto& entry) {
        // A backdrop last drawn in frame 10 goes when _frame reaches 131.
        const bool idle = _frame - entry.second.lastFrame > BackdropIdleFrames;
        if (idle) glDeleteTextures(1, &entry.second.region.texture);
        return idle;
    });
    std::erase_if(_uploads, [](auto& entry) {
        const bool gone = entry.second.source.expired();
        if (gone) glDeleteTextures(1, &entry.second.texture);
        return gone;
    });
}
