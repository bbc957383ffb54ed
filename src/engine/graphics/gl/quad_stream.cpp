#include "engine/graphics/gl/quad_stream.h"

#include "engine/graphics/gl/shaders.h"

#include <cstring>

#include "engine/graphics/sprite.h"

namespace {

constexpr int MostQuads = 4096;
constexpr float ShinePeriod = 1.6f;
// Half the width of the band of shine, beyond which it leaves the sprite untouched, as the effects shader draws it.
constexpr float ShineReach = 0.14f;
constexpr float ShineStepsPerSecond = 30;
// How far back a quad looks for a batch to join, and past how many quads a batch that it overlaps as a whole is taken
// to stop it, rather than checked quad by quad.
constexpr size_t LookBack = 8;
constexpr size_t MostChecked = 64;
// How long a quad must stand still to be drawn into the base, so that one moving now and then is not drawn there and
// out again each time; and past how many moving quads nothing more is weighed for it.
constexpr int StillFrames = 30;
constexpr size_t MostMoving = 64;
// A moving quad under a still one that is at most this part of the screen is drawn whole where it lies, rather than
// keep the still one out of the base.
constexpr long LargestBlockingPart = 256;
// Damage is drawn in at most this many rectangles.
constexpr size_t MostAreas = 4;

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

// Where the band of shine is along a sprite's diagonal, which runs from 0 to 1. It spends half of its period off the
// sprite, as a pause between sweeps.
float ShineSweep(float time) { return Repeat(time / ShinePeriod, 1) * 2.4f - 0.2f; }

bool ShineIsOnSprite(float time) { return std::abs(ShineSweep(time) - 0.5f) < 0.5f + ShineReach; }

}  // namespace

QuadStream::QuadStream() : _plainProgram(Shaders::Vertex, Shaders::Plain) {
    _quads.reserve(MostQuads);
    _bounds.reserve(MostQuads);
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);

    std::vector<uint16_t> indices;
    for (int quad = 0; quad < MostQuads; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * quad + corner);
    }
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);

    glGenBuffers(1, &_wholeBuffer);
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
    glDeleteBuffers(1, &_wholeBuffer);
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
    // A glint is a motion of its own, and half as many steps of it show as well as all of them.
    _frame.time = std::floor(time * ShineStepsPerSecond) / ShineStepsPerSecond;
    _drawCalls = 0;
    _frame.size = _size;
    _frame.background = background;
    _frame.quads.clear();
    _frame.calls.clear();
    _frame.drawn.clear();
}

bool QuadStream::EndFrame() {
    Flush();
    _frame.uploads = TextureCache::Uploads();
    const Alignment alignment = Align();
    _damage = FindDamage(alignment);
    CountStillFrames(alignment);
    const auto drawsSomething = [](const Call& call) { return call.count > 0; };
    _drawCalls = static_cast<int>(std::ranges::count_if(_frame.drawn, drawsSomething));
    if (!_damage.empty()) {
        GLint framebuffer = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
        glBindVertexArray(_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        glViewport(0, 0, _size.x, _size.y);
        glDisable(GL_DITHER);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_SCISSOR_TEST);
        const bool overBase = SplitBase();
        if (overBase) {
            DrawBase();
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
        }
        const Frame& drawn = overBase ? _over : _frame;
        Upload(drawn, _vertexBuffer);
        if (!_blocked.empty()) Upload(_frame, _wholeBuffer);
        for (const PixelRect& area : _damage) {
            DrawFrame(drawn, _vertexBuffer, area, overBase);
            for (const PixelRect& blocked : _blocked) {
                if (const PixelRect part = area.Intersection(blocked); !part.IsEmpty())
                    DrawFrame(_frame, _wholeBuffer, part, false);
            }
        }
    }
    _textures.EndFrame();
    std::swap(_frame, _last);
    return !_damage.empty();
}

Region QuadStream::Locate(const Sprite* sprite) { return sprite ? _textures.Find(*sprite) : _textures.White(_texture); }

Region QuadStream::Snapshot() {
    Flush();
    // Without alpha, which a window need not have.
    if (!_snapshot) _snapshot = CreateLayers(_size.x, _size.y, 1, 1, GL_RGB8);
    if (_frame.drawn.empty() || _frame.drawn.back().snapshotAfter)
        _frame.drawn.push_back({{}, {}, static_cast<int>(_frame.quads.size()), 0, false});
    _frame.drawn.back().snapshotAfter = true;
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
    for (size_t index = 0; index < _batchCount; ++index) {
        const Batch& batch = _batches[index];
        const int call = static_cast<int>(_frame.drawn.size());
        _frame.drawn.push_back(
            {batch.state, batch.bounds, static_cast<int>(_frame.quads.size()), static_cast<int>(batch.quads.size()), false});
        for (const int quad : batch.quads) {
            _frame.quads.push_back(_quads[quad]);
            _frame.calls.push_back(call);
        }
    }
    _quads.clear();
    _bounds.clear();
    _batchCount = 0;
}

bool QuadStream::SameQuad(int now, int before) const {
    const State& state = _frame.drawn[_frame.calls[now]].state;
    // The shine sweeps on with the clock, and between sweeps leaves the picture as it was.
    const bool shines = state.shading && state.shading->effects.shine > 0 && _frame.time != _last.time;
    if (shines && (ShineIsOnSprite(_frame.time) || ShineIsOnSprite(_last.time))) return false;
    return std::memcmp(&_frame.quads[now], &_last.quads[before], sizeof(Quad)) == 0 &&
           state == _last.drawn[_last.calls[before]].state;
}

PixelRect QuadStream::PixelsOf(const Quad& quad) const {
    const Rect bounds = BoundsOf(quad);
    // A pixel of margin, for edges that round outwards.
    const auto pixel = [](float at, int size, float margin) {
        return Clamp(static_cast<int>(std::floor((at + 1) / 2 * size + margin)), 0, size);
    };
    return {pixel(bounds.x, _size.x, -1), pixel(bounds.y, _size.y, -1), pixel(bounds.Max().x, _size.x, 2),
            pixel(bounds.Max().y, _size.y, 2)};
}

QuadStream::Alignment QuadStream::Align() const {
    if (_last.size != _frame.size || _last.background != _frame.background || _last.uploads != _frame.uploads)
        return {};
    const auto now = std::ssize(_frame.quads), before = std::ssize(_last.quads);
    const auto shortest = std::min(now, before);
    Alignment alignment{true};
    auto& [comparable, head, tail] = alignment;
    while (head < shortest && SameQuad(head, head)) ++head;
    while (tail < shortest - head && SameQuad(now - 1 - tail, before - 1 - tail)) ++tail;
    return alignment;
}

std::vector<PixelRect> QuadStream::FindDamage(const Alignment& alignment) const {
    const PixelRect whole{0, 0, _size.x, _size.y};
    if (!alignment.comparable) return {whole};

    // Quads that match at the start and at the end are drawn in the same order over every pixel that the others do
    // not touch, so only those others can change the picture. The screen's copies must fall at matching places.
    const auto now = std::ssize(_frame.quads), before = std::ssize(_last.quads);
    const auto [comparable, head, tail] = alignment;
    const auto snapshots = [](const Frame& frame) {
        std::vector<int> at;
        for (const Call& call : frame.drawn)
            if (call.snapshotAfter) at.push_back(call.first + call.count);
        return at;
    };
    const std::vector<int> nowAt = snapshots(_frame), beforeAt = snapshots(_last);
    if (nowAt.size() != beforeAt.size()) return {whole};
    for (size_t index = 0; index < nowAt.size(); ++index) {
        const bool inHead = nowAt[index] == beforeAt[index] && nowAt[index] <= head;
        const bool inTail = now - nowAt[index] == before - beforeAt[index] && now - nowAt[index] <= tail;
        if (!inHead && !inTail) return {whole};
    }

    std::vector<PixelRect> changed;
    if (now == before) {
        // Most often the same quads, a few of them moved: only those count.
        for (auto index = head; index < now - tail; ++index) {
            if (SameQuad(index, index)) continue;
            // Most move a little, and one rectangle round both places is as good as two.
            const PixelRect to = PixelsOf(_frame.quads[index]), from = PixelsOf(_last.quads[index]);
            if (to.Overlaps(from)) {
                changed.push_back(to.Union(from));
            } else {
                changed.push_back(to);
                changed.push_back(from);
            }
        }
    } else {
        for (auto index = head; index < now - tail; ++index) changed.push_back(PixelsOf(_frame.quads[index]));
        for (auto index = head; index < before - tail; ++index) changed.push_back(PixelsOf(_last.quads[index]));
    }
    // Near the whole screen, a few rectangles cost more than one pass over it.
    std::vector<PixelRect> areas = Merged(std::move(changed), MostAreas);
    long area = 0;
    for (const PixelRect& rect : areas) area += rect.Area();
    return area * 4 > whole.Area() * 3 ? std::vector{whole} : areas;
}

void QuadStream::CountStillFrames(const Alignment& alignment) {
    const auto now = std::ssize(_frame.quads), before = std::ssize(_last.quads);
    _frame.stillFor.assign(now, 0);
    if (!alignment.comparable) return;
    const auto carry = [&](std::ptrdiff_t index, std::ptrdiff_t from) {
        _frame.stillFor[index] = std::min(_last.stillFor[from], StillFrames) + 1;
    };
    // The alignment already found the quads at the start and at the end the same: only those between are weighed.
    for (std::ptrdiff_t index = 0; index < alignment.head; ++index) carry(index, index);
    for (std::ptrdiff_t index = 0; index < alignment.tail; ++index) carry(now - 1 - index, before - 1 - index);
    if (now != before) return;
    for (auto index = alignment.head; index < now - alignment.tail; ++index)
        if (SameQuad(index, index)) carry(index, index);
}

bool QuadStream::SplitBase() {
    _blocked.clear();
    _nextBase.quads.clear();
    _nextBase.calls.clear();
    _nextBase.drawn.clear();
    _over.quads.clear();
    _over.calls.clear();
    _over.drawn.clear();
    // The screen is copied from what is drawn, base and all, at a place in the frame's order.
    const auto copiesScreen = [](const Call& call) { return call.snapshotAfter; };
    const auto standsStill = [](int frames) { return frames >= StillFrames; };
    if (std::ranges::any_of(_frame.drawn, copiesScreen) || std::ranges::none_of(_frame.stillFor, standsStill)) {
        _base.quads.clear();
        return false;
    }

    // Quads that do not overlap may swap places without changing the picture: so each still quad that lies over none
    // of the moving ones before it may be drawn before all of them. One that lies over a few small ones, such as a
    // planet's orbit over a twinkling star, may be too, if they are then drawn whole where they lie.
    const long smallest = static_cast<long>(_size.x) * _size.y / LargestBlockingPart;
    std::vector<PixelRect> moving;
    std::vector<bool> blocks;
    std::array<int, 2> lastCall{-1, -1};  // Of the last quad in each part.
    for (size_t index = 0; index < _frame.quads.size(); ++index) {
        const Quad& quad = _frame.quads[index];
        const PixelRect pixels = PixelsOf(quad);
        bool still = _frame.stillFor[index] >= StillFrames && moving.size() <= MostMoving;
        for (size_t under = 0; still && under < moving.size(); ++under)
            still = !moving[under].Overlaps(pixels) || moving[under].Area() <= smallest;
        for (size_t under = 0; still && under < moving.size(); ++under)
            if (moving[under].Overlaps(pixels)) blocks[under] = true;
        if (!still) {
            moving.push_back(pixels);
            blocks.push_back(false);
        }
        Frame& part = still ? _nextBase : _over;
        const int call = _frame.calls[index];
        if (std::exchange(lastCall[still ? 1 : 0], call) != call) {
            const Call& original = _frame.drawn[call];
            part.drawn.push_back({original.state, original.bounds, static_cast<int>(part.quads.size()), 0, false});
        }
        ++part.drawn.back().count;
        part.calls.push_back(static_cast<int>(part.drawn.size()) - 1);
        part.quads.push_back(quad);
    }
    std::vector<PixelRect> blocked;
    for (size_t under = 0; under < moving.size(); ++under)
        if (blocks[under]) blocked.push_back(moving[under]);
    _blocked = Merged(std::move(blocked), MostAreas);
    if (_nextBase.quads.empty()) {
        _base.quads.clear();
        return false;
    }
    for (Frame* part : {&_nextBase, &_over}) {
        part->size = _frame.size;
        part->background = _frame.background;
        part->uploads = _frame.uploads;
    }
    return true;
}

void QuadStream::DrawBase() {
    const auto sameQuads = [](const Frame& a, const Frame& b) {
        if (a.size != b.size || a.background != b.background || a.uploads != b.uploads ||
            a.quads.size() != b.quads.size())
            return false;
        for (size_t index = 0; index < a.quads.size(); ++index) {
            if (std::memcmp(&a.quads[index], &b.quads[index], sizeof(Quad)) != 0 ||
                a.drawn[a.calls[index]].state != b.drawn[b.calls[index]].state)
                return false;
        }
        return true;
    };
    if (sameQuads(_nextBase, _base)) return;
    std::swap(_base, _nextBase);
    if (!_basePicture) _basePicture.emplace();
    _basePicture->DrawOn(_size);
    Upload(_base, _vertexBuffer);
    DrawFrame(_base, _vertexBuffer, {0, 0, _size.x, _size.y}, false);
}

void QuadStream::Upload(const Frame& frame, GLuint buffer) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(frame.quads) * sizeof(Quad), frame.quads.data(), GL_STREAM_DRAW);
}

void QuadStream::DrawFrame(const Frame& frame, GLuint buffer, const PixelRect& area, bool overBase) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glScissor(area.left, area.bottom, area.right - area.left, area.top - area.bottom);
    if (overBase) {
        GLint framebuffer = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
        _basePicture->CopyTo(static_cast<GLuint>(framebuffer), area);
    } else {
        glClearColor(frame.background.r, frame.background.g, frame.background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const auto pixels = [&](const Rect& bounds) {
        const Vertex low{bounds.x, bounds.y}, high{bounds.Max().x, bounds.Max().y};
        return PixelsOf({low, high, high, high});
    };
    for (const Call& call : frame.drawn) {
        if (call.count > 0 && pixels(call.bounds).Overlaps(area) && Use(call.state, area)) {
            const auto attribute = [&](GLuint index, int count, GLenum type, size_t offset) {
                offset += static_cast<size_t>(call.first) * sizeof(Quad);
                glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex),
                                      reinterpret_cast<void*>(offset));
            };
            // ES 3.0 has no base vertex for the shared indices: the attributes start at the call's first quad.
            attribute(0, 2, GL_FLOAT, offsetof(Vertex, x));
            attribute(1, 2, GL_FLOAT, offsetof(Vertex, u));
            attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
            attribute(3, 1, GL_FLOAT, offsetof(Vertex, layer));
            glDrawElements(GL_TRIANGLES, 6 * call.count, GL_UNSIGNED_SHORT, nullptr);
        }
        if (call.snapshotAfter) {
            glScissor(area.left, area.bottom, area.right - area.left, area.top - area.bottom);
            glBindTexture(GL_TEXTURE_2D_ARRAY, _snapshot);
            glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, area.left, area.bottom, 0, area.left, area.bottom,
                                area.right - area.left, area.top - area.bottom);
        }
    }
}

bool QuadStream::Use(const State& state, const PixelRect& area) {
    PixelRect shown = area;
    if (state.clip) {
        const auto pixel = [](float at, int size) { return Clamp(RoundToInt(at), 0, size); };
        shown = shown.Intersection({pixel(state.clip->x, _size.x), pixel(state.clip->y, _size.y),
                                    pixel(state.clip->Max().x, _size.x), pixel(state.clip->Max().y, _size.y)});
        if (shown.IsEmpty()) return false;
    }
    glScissor(shown.left, shown.bottom, shown.right - shown.left, shown.top - shown.bottom);
    if (state.shading) {
        UseEffects(*state.shading);
    } else {
        _plainProgram.Use();
    }
    glBindTexture(GL_TEXTURE_2D_ARRAY, state.texture);
    return true;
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
    glUniform1f(program.Uniform("sweep"), ShineSweep(_frame.time));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D_ARRAY, shading.table.texture);
    glActiveTexture(GL_TEXTURE0);
}
