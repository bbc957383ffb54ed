#include "engine/graphics/gl/quad_stream.h"

#include "engine/graphics/gl/shaders.h"
#include "engine/graphics/sprite.h"

namespace {

constexpr int MostQuads = 4096;
constexpr float ShinePeriod = 1.6f;

}  // namespace

QuadStream::QuadStream() : _plainProgram(Shaders::Vertex, Shaders::Plain), _vertices(4 * MostQuads) {
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);

    std::vector<uint16_t> indices;
    for (int quad = 0; quad < MostQuads; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * quad + corner);
    }
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);

    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    const auto attribute = [](GLuint index, int count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, offsetof(Vertex, x));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, u));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
}

QuadStream::~QuadStream() {
    glDeleteTextures(1, &_snapshot);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void QuadStream::BeginFrame(int width, int height, const Color& background, float time) {
    if (_size != Vec2Int(width, height)) {
        glDeleteTextures(1, &_snapshot);
        _snapshot = 0;
    }
    _size = {width, height};
    _time = time;
    _drawCalls = _quads = 0;
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void QuadStream::EndFrame() {
    Flush();
    _textures.EndFrame();
}

Region QuadStream::Locate(const Sprite* sprite) { return sprite ? _textures.Find(*sprite) : _textures.White(_texture); }

Region QuadStream::Snapshot() {
    Flush();
    // Without alpha, which a window need not have.
    if (!_snapshot) _snapshot = CreateTexture(_size.x, _size.y, 1, GL_RGB8);
    glBindTexture(GL_TEXTURE_2D, _snapshot);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, _size.x, _size.y);
    return {_snapshot, 0, 1, 1, -1};
}

QuadStream::Vertex* QuadStream::Add(const Region& region, const Material::Effects* effects,
                                    const std::optional<Rect>& clip) {
    std::optional<Shading> shading;
    if (effects) {
        const Region table = effects->table ? _textures.Find(*effects->table) : Region{region.texture};
        shading = {*effects, table, effects->shine > 0 ? region : Region()};
    }
    if (_quads == MostQuads || region.texture != _texture || shading != _shading || clip != _clip) {
        Flush();
        _texture = region.texture;
        _shading = shading;
        _clip = clip;
    }
    return &_vertices[4 * _quads++];
}

void QuadStream::Flush() {
    if (_quads == 0) return;
    if (_shading) {
        UseEffects(*_shading);
    } else {
        _plainProgram.Use();
    }
    if (_clip) {
        const auto pixel = [](float at, int size) { return Clamp(RoundToInt(at), 0, size); };
        const int left = pixel(_clip->x, _size.x), right = pixel(_clip->Max().x, _size.x);
        const int bottom = pixel(_clip->y, _size.y), top = pixel(_clip->Max().y, _size.y);
        glEnable(GL_SCISSOR_TEST);
        glScissor(left, bottom, std::max(0, right - left), std::max(0, top - bottom));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, _texture);
    glBufferData(GL_ARRAY_BUFFER, 4 * _quads * sizeof(Vertex), _vertices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, 6 * _quads, GL_UNSIGNED_SHORT, nullptr);
    ++_drawCalls;
    _quads = 0;
}

void QuadStream::UseEffects(const Shading& shading) {
    if (!_effectsProgram) _effectsProgram.emplace(Shaders::Vertex, Shaders::Effects);
    const Program& program = *_effectsProgram;
    const auto& [overlay, shine, table, tableWeight, tableKey] = shading.effects;
    const auto setRegion = [&](const char* name, const Region& region) {
        glUniform4f(program.Uniform(name), region.u, region.v, region.width, region.height);
    };
    program.Use();
    setRegion("region", shading.shining);
    setRegion("tableRegion", shading.table);
    glUniform1i(program.Uniform("table"), 1);
    glUniform1f(program.Uniform("tableWeight"), tableWeight);
    glUniform3f(program.Uniform("tableKey"), tableKey.r, tableKey.g, tableKey.b);
    glUniform4f(program.Uniform("overlay"), overlay.r, overlay.g, overlay.b, overlay.a);
    glUniform1f(program.Uniform("shine"), shine);
    // The band spends half of its period off the sprite, as a pause between sweeps.
    glUniform1f(program.Uniform("sweep"), Repeat(_time / ShinePeriod, 1) * 2.4f - 0.2f);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shading.table.texture);
    glActiveTexture(GL_TEXTURE0);
}
