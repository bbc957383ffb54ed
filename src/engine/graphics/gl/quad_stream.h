#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/graphics/gl/program.h"
#include "engine/graphics/gl/texture_cache.h"
#include "engine/graphics/material.h"

// The batcher's end at the device: it gathers finished quads, and makes a draw call whenever the next one needs other
// GL state than those before it.
class QuadStream {
public:
    struct Vertex {
        float x, y;  // The screen runs from -1 to 1.
        float u, v;
        uint32_t tint;  // Premultiplied.
    };

    QuadStream();
    ~QuadStream();

    void BeginFrame(int width, int height, const Color& background, float time);
    void EndFrame();
    int DrawCalls() const { return _drawCalls; }

    // A null sprite is white.
    Region Locate(const Sprite* sprite);
    Region Locate(const std::shared_ptr<const Texture>& texture) { return _textures.Find(texture); }
    // What has been drawn so far, as a picture.
    Region Snapshot();

    // Gives the four vertices of a new quad to fill in.
    Vertex* Add(const Region& region, const Material::Effects* effects, const std::optional<Rect>& clip);

private:
    struct Shading {
        Material::Effects effects;
        Region table;
        Region shining;  // Only the shine needs to know which sprite it is on.

        bool operator==(const Shading&) const = default;
    };

    void Flush();
    void UseEffects(const Shading& shading);

    TextureCache _textures;
    Program _plainProgram;
    std::optional<Program> _effectsProgram;  // Compiled on first use, to keep it out of the launch.
    GLuint _vertexArray = 0, _vertexBuffer = 0, _indexBuffer = 0, _snapshot = 0;
    Vec2Int _size{0, 0};
    float _time = 0;
    int _drawCalls = 0;

    std::vector<Vertex> _vertices;
    int _quads = 0;
    GLuint _texture = 0;
    std::optional<Shading> _shading;
    std::optional<Rect> _clip;
};
