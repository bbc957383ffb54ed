#include "engine/graphics/gl/quad_stream.h"

#include "engine/graphics/gl/shaders.h"
#include "engine/graphics/sprite.h"

namespace {

constexpr int MostQuads = 4096;
constexpr float ShinePeriod = 1.6f;
// How far back a quad looks for a batch to join, and past how many quads a batch that it overlaps as a whole is taken
// to stop it, rather than checked quad by quad.
constexpr size_t LookBack = 8;
constexpr size_t MostChecked = 64;

Rect BoundsOf(const QuadStream::Quad& quad) {
    Vec2 low{quad[0].x, quad[0].y}, high = low;
    for (const auto& corner : quad) {
        low = glm::min(low, Vec2(corner.x, corner.y));
        high = glm::max(high, Vec2(corner.x, corner.y));
    }
    return Rect::FromCorners(low, high);
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

}  // namespace

QuadStream::QuadStream() : _plainProgram(Shaders::Vertex, Shaders::Plain) {
    _quads.reserve(MostQuads);
    _bounds.reserve(MostQuads);
    _vertices.reserve(4 * MostQuads);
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
    attribute(3, 1, GL_FLOAT, offsetof(Vertex, layer));
}

QuadStream::~QuadStream() {
    glDeleteTextures(1, &_snapshot);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void QuadStream::BeginFrame(int width, int height, const Color& background, float time) {
    // Sprites are cooked at twice the size at which a screen of 1280x720 shows the interface, and the world smaller
    // still, so a screen no larger never needs their largest level: leaving it out saves three quarters of the atlas.
    _textures.SkipLevels(width <= 1280 || height <= 720 ? 1 : 0);
    if (_size != Vec2Int(width, height)) {
        glDeleteTextures(1, &_snapshot);
        _snapshot = 0;
    }
    _size = {width, height};
    _time = time;
    _drawCalls = 0;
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
    if (!_snapshot) _snapshot = CreateLayers(_size.x, _size.y, 1, 1, GL_RGB8);
    glBindTexture(GL_TEXTURE_2D_ARRAY, _snapshot);
    glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, 0, 0, 0, _size.x, _size.y);
    return {_snapshot, 0, 1, 1, -1};
}

void QuadStream::Add(const Region& region, const Material::Effects* effects, const std::optional<Rect>& clip,
                     const Quad& quad) {
    if (_quads.size() == MostQuads) Flush();
    State state{region.texture, std::nullopt, clip};
    if (effects) {
        const Region table = effects->table ? _textures.Find(*effects->table) : Region{region.texture};
        state.shading = {*effects, table, effects->shine > 0 ? region : Region()};
    }
    const Rect bounds = BoundsOf(quad);
    Batch* batch = JoinableBatch(state, bounds);
    if (!batch) {
        if (_batchCount == _batches.size()) _batches.emplace_back();
        batch = &_batches[_batchCount++];
        batch->state = std::move(state);
        batch->bounds = bounds;
        batch->quads.clear();
    }
    batch->bounds = Union(batch->bounds, bounds);
    batch->quads.push_back(static_cast<int>(_quads.size()));
    _quads.push_back(quad);
    _bounds.push_back(bounds);
    _texture = region.texture;
}

QuadStream::Batch* QuadStream::JoinableBatch(const State& state, const Rect& bounds) {
    const size_t oldest = _batchCount > LookBack ? _batchCount - LookBack : 0;
    for (size_t index = _batchCount; index-- > oldest;) {
        Batch& batch = _batches[index];
        if (batch.state == state) return &batch;
        if (!batch.bounds.Overlaps(bounds)) continue;
        if (batch.quads.size() > MostChecked) return nullptr;
        for (const int quad : batch.quads) {
            if (_bounds[quad].Overlaps(bounds)) return nullptr;
        }
    }
    return nullptr;
}

void QuadStream::Flush() {
    if (_quads.empty()) return;
    _vertices.clear();
    for (size_t index = 0; index < _batchCount; ++index) {
        for (const int quad : _batches[index].quads)
            _vertices.insert(_vertices.end(), _quads[quad].begin(), _quads[quad].end());
    }
    glBufferData(GL_ARRAY_BUFFER, _vertices.size() * sizeof(Vertex), _vertices.data(), GL_STREAM_DRAW);
    size_t first = 0;
    for (size_t index = 0; index < _batchCount; ++index) {
        const Batch& batch = _batches[index];
        Use(batch.state);
        const auto offset = reinterpret_cast<const void*>(6 * first * sizeof(uint16_t));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * batch.quads.size()), GL_UNSIGNED_SHORT, offset);
        first += batch.quads.size();
        ++_drawCalls;
    }
    _quads.clear();
    _bounds.clear();
    _batchCount = 0;
}

void QuadStream::Use(const State& state) {
    if (state.shading) {
        UseEffects(*state.shading);
    } else {
        _plainProgram.Use();
    }
    if (state.clip) {
        const auto pixel = [](float at, int size) { return Clamp(RoundToInt(at), 0, size); };
        const int left = pixel(state.clip->x, _size.x), right = pixel(state.clip->Max().x, _size.x);
        const int bottom = pixel(state.clip->y, _size.y), top = pixel(state.clip->Max().y, _size.y);
        glEnable(GL_SCISSOR_TEST);
        glScissor(left, bottom, std::max(0, right - left), std::max(0, top - bottom));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D_ARRAY, state.texture);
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
    glUniform1f(program.Uniform("tableLayer"), shading.table.layer);
    glUniform1f(program.Uniform("tableWeight"), tableWeight);
    glUniform3f(program.Uniform("tableKey"), tableKey.r, tableKey.g, tableKey.b);
    glUniform4f(program.Uniform("overlay"), overlay.r, overlay.g, overlay.b, overlay.a);
    glUniform1f(program.Uniform("shine"), shine);
    // The band spends half of its period off the sprite, as a pause between sweeps.
    glUniform1f(program.Uniform("sweep"), Repeat(_time / ShinePeriod, 1) * 2.4f - 0.2f);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D_ARRAY, shading.table.texture);
    glActiveTexture(GL_TEXTURE0);
}
