#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

class Sprite;
struct Texture;

// Where a picture lies on the device: its texture, which is an array of layers, the layer, and its left, top, width
// and height in texture coordinates.
struct Region {
    GLuint texture = 0;
    float u = 0, v = 0, width = 1, height = 1;
    float layer = 0;

    bool operator==(const Region&) const = default;
};

// Holds on the device what is being drawn, and nothing else. A sprite is packed into an atlas page when it is first
// drawn, so the sprites of one scene share a page or two whichever files they came from; so are small
// run-time textures, which are glyphs. The pages are layers of one texture, so that a change of page splits no draw
// call. Backdrops and large run-time textures get textures of their own, which go when they fall out of use. Every
// texture here is an array of layers, most of them of one.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // These may change the texture binding.
    Region Find(const Sprite& sprite);
    Region Find(const std::shared_ptr<const Texture>& texture);
    Region White(GLuint preferredPage);

    // Regions found earlier are void afterwards.
    void EndFrame();
    // How many pictures have gone to the device so far, by every cache: while it stands still, a region found again
    // shows what it showed before.
    static uint64_t Uploads();
    // Leaves out the largest levels of sprites, which a small screen never shows. Changing it starts the atlas
    // afresh, and voids the regions found earlier.
    void SkipLevels(int levels);

private:
    struct Shelf {
        int top, height, used;
    };
    struct Page {
        GLuint texture;
        int layer;
        std::vector<Shelf> shelves;
    };
    struct Spot {
        GLuint texture;
        int x, y, layer;
    };
    struct Backdrop {
        Region region;
        int lastFrame;
    };
    struct Upload {
        std::weak_ptr<const Texture> source;  // Also keeps the key's address from being reused.
        GLuint texture;
    };

    struct PackedTexture {
        std::weak_ptr<const Texture> source;
        Region region;
    };

    Region Pack(const Texture& texture);
    int Levels() const;  // Of every texture that holds sprites.
    Spot Reserve(int width, int height);
    void AddPage();
    void DropPages();

    std::vector<Page> _pages;
    // Textures that hold the pages, each as many as it had room for when made: one as a rule, and another only when
    // a frame fills the first.
    std::vector<std::pair<GLuint, int>> _sheets;
    size_t _pageLimit;
    bool _justRepacked = false;
    int _skippedLevels = 0;
    int _frame = 0;
    std::unordered_map<ObjectId, Region> _packed;
    std::unordered_map<ObjectId, Backdrop> _backdrops;
    std::unordered_map<const Texture*, Upload> _uploads;
    std::unordered_map<const Texture*, PackedTexture> _packedTextures;
};

// A new texture with clamped edges and smooth filtering, left bound.
GLuint CreateTexture(int width, int height, int levels, GLenum format = GL_RGBA8);
// The same as an array of layers, which is what the sprite batch draws from.
GLuint CreateLayers(int width, int height, int layers, int levels, GLenum format = GL_RGBA8);
