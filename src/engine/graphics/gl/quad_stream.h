#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/gl/damage.h"
#include "engine/graphics/gl/kept_picture.h"
#include "engine/graphics/gl/program.h"
#include "engine/graphics/gl/texture_cache.h"
#include "engine/graphics/material.h"

// The batcher's end at the device: it gathers finished quads, and makes a draw call for each run of them that needs
// the same GL state. A quad that needs other state than the one before it may still join an earlier run of its own
// state, as long as it overlaps nothing drawn since: so the sprites and glyphs of one screen, spread over two atlas
// pages, take a few calls rather than one for each change of page, and the picture stays the same.
//
// The picture is kept from one frame to the next in the buffer drawn on. A frame is drawn only at its end, and only
// where it differs from the last: a frame like the last draws nothing, and one where a few quads moved draws the
// rectangles round them, each cleared and drawn through by the whole frame under a scissor.
//
// What stays still under what moves, such as a menu's sky behind its drifting planets, is drawn once into a picture of
// its own, the base: each area drawn again then starts from a copy of it, and only the quads over it are drawn.
class QuadStream {
public:
    struct Vertex {
        float x, y;  // The screen runs from -1 to 1.
        float u, v;
        uint32_t tint;  // Premultiplied.
        float layer;
    };

    QuadStream();
    ~QuadStream();

    void BeginFrame(int width, int height, const Color& background, float time);
    // Whether it drew anything.
    bool EndFrame();
    // Whatever the buffer holds, the next frame is drawn whole.
    void Forget() { _last.size = {0, 0}; }
    // That the frame takes when drawn whole, however little of it was drawn again.
    int DrawCalls() const { return _drawCalls; }
    // Of the last frame, as rectangles in pixels: none when nothing changed.
    const std::vector<PixelRect>& Damage() const { return _damage; }

    // A null sprite is white.
    Region Locate(const Sprite* sprite);
    Region Locate(const std::shared_ptr<const Texture>& texture) { return _textures.Find(texture); }
    // What has been drawn so far, as a picture.
    Region Snapshot();

    using Quad = std::array<Vertex, 4>;
    void Add(const Region& region, const Material::Effects* effects, const std::optional<Rect>& clip, const Quad& quad);

private:
    struct Shading {
        Material::Effects effects;
        Region table;
        Region shining;  // Only the shine needs to know which sprite it is on.

        bool operator==(const Shading&) const = default;
    };
    struct State {
        GLuint texture = 0;
        std::optional<Shading> shading;
        std::optional<Rect> clip;

        bool operator==(const State&) const = default;
    };
    // A run of quads drawn in one call, and the screen area that they cover.
    struct Batch {
        State state;
        Rect bounds;
        std::vector<int> quads;
    };

    // A frame as it is drawn, batch after batch: a call per batch, its quads in order, and where the screen is copied
    // for a screen effect.
    struct Call {
        State state;
        Rect bounds;
        int first, count;  // Of the frame's quads.
        bool snapshotAfter;
    };
    struct Frame {
        Vec2Int size{0, 0};
        Color background;
        std::vector<Quad> quads;
        std::vector<int> calls;  // Which call each quad is drawn by.
        std::vector<Call> drawn;
        uint64_t uploads = 0;  // Of pictures to the device before the frame was drawn.
        std::vector<int> stillFor;  // For each quad, the frames since it last changed.
        float time = 0;  // Of the shine.
    };
    // How the frame's quads line up with the last frame's: one to one when they are as many, otherwise those that
    // match at the start and at the end.
    struct Alignment {
        bool comparable = false;
        std::ptrdiff_t head = 0, tail = 0;
    };

    // Which batch a quad with this state and these bounds may join without changing the picture, if any.
    Batch* JoinableBatch(const State& state, const Rect& bounds);
    void Flush();
    Alignment Align() const;
    // Where this frame's picture may differ from the last one's.
    std::vector<PixelRect> FindDamage(const Alignment& alignment) const;
    void CountStillFrames(const Alignment& alignment);
    bool SameQuad(int now, int before) const;
    PixelRect PixelsOf(const Quad& quad) const;
    // Parts the frame into the base and the quads drawn over it: whether the base holds any.
    bool SplitBase();
    void DrawBase();
    void Upload(const Frame& frame, GLuint buffer);
    // From a copy of the base, or from the background.
    void DrawFrame(const Frame& frame, GLuint buffer, const PixelRect& area, bool overBase);
    // False when the call shows nowhere in the area.
    bool Use(const State& state, const PixelRect& area);
    void UseEffects(const Shading& shading);

    TextureCache _textures;
    Program _plainProgram;
    std::optional<Program> _effectsProgram;  // Compiled on first use, to keep it out of the launch.
    GLuint _vertexArray = 0, _vertexBuffer = 0, _indexBuffer = 0, _snapshot = 0;
    GLuint _wholeBuffer = 0;  // The whole frame, where it is drawn whole over the base.
    Vec2Int _size{0, 0};
    int _drawCalls = 0;

    // Waiting to be drawn, in the order given, with their bounds on screen.
    std::vector<Quad> _quads;
    std::vector<Rect> _bounds;
    std::vector<Batch> _batches;
    size_t _batchCount = 0;  // Those in use: the rest keep their memory for the next frame.
    GLuint _texture = 0;  // Of the last quad.

    Frame _frame, _last;
    std::vector<PixelRect> _damage;

    // As drawn in the picture, and the next frame's two parts.
    Frame _base, _nextBase, _over;
    std::vector<PixelRect> _blocked;  // Where moving quads lie under the base, and the frame is drawn whole.
    std::optional<KeptPicture> _basePicture;
};
