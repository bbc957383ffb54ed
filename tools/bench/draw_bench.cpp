/*
 * Compares the engine's drawing with the least that plain GL needs for the same picture, and
 * measures what presenting an unchanged screen costs. The benchmarks take their positions from one
 * seeded swarm, so they show the same movement frame for frame. Each sets up its own application
 * and draws once before the timed loop, so that the work of a first frame is not measured.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/resources.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/gl/program.h"
#include "engine/graphics/gl/texture_cache.h"
#include "engine/graphics/gl/window.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/system/files.h"

// A busy frame, 2,000 moving sprites over a full-screen floor: through the engine, and as a bare GL loop.
namespace {

constexpr int SpriteCount = 2000;
constexpr Vec2Int ScreenSize{1280, 720};
constexpr float LensSize = 5;
constexpr float SpriteSize = 0.48f;
// Half the visible area in world units, about 8.89 by 5. LensSize is a float and comes first, so
// the ratio of the two integers is not cut down to 1.
const Vec2 HalfView{LensSize * ScreenSize.x / ScreenSize.y, LensSize};
constexpr const char* Picture = "fx/basic/star";

AppSettings Headless(const TemporaryFolder& home) {
    AppSettings settings;
    settings.home = home.Path();
    settings.headless = true;
    settings.windowSize = ScreenSize;
    return settings;
}

class Swarm {
public:
    Swarm() {
        RandomGenerator random(1);
        // Homes stay one unit inside the view. The circle of 0.7 and half a sprite, 0.24, add up
        // to 0.94, so no sprite leaves the screen and each one costs its full area. The braces fix
        // the order of the two random calls, which keeps the layout the same from run to run.
        for (Vec2& home : _homes) home = (HalfView - 1.f) * Vec2{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
    }

    void Advance() { ++_frame; }
    // Depends on nothing but the index and the frame count, so positions can be asked for in any
    // order and repeatedly. Neighbouring indices are one step of angle apart.
    Vec2 Position(int index) const { return _homes[index] + DirectionAt(index + _frame) * 0.7f; }

private:
    std::array<Vec2, SpriteCount> _homes;
    int _frame = 0;
};

void Draw(benchmark::State& state) {
    const TemporaryFolder home;
    Application game(Headless(home));
    SceneObject::Create("Camera")->AddComponent<Camera>()->SetOrthographicSize(LensSize);
    const auto add = [](int order) {
        const auto renderer = SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>();
        renderer->SetSprite(Resources::Load<Sprite>(Picture));
        renderer->SetSortingOrder(order);
        return renderer;
    };
    // Stretches the picture over the whole view: 17.78 / 0.48 is about 37 across, and 10 / 0.48
    // about 20.8 up. The sprites' orders stay within about 470 of zero, so -10000 keeps the floor
    // beneath them.
    add(-10000)->Owner().SetLocalScale(ToVec3(2.f * HalfView / SpriteSize, 1));
    std::vector<Ref<SpriteRenderer>> sprites;
    while (sprites.size() < SpriteCount) sprites.push_back(add(0));

    Swarm swarm;
    Application::Draw();
    for (auto _ : state) {
        swarm.Advance();
        for (int i = 0; i < SpriteCount; ++i) {
            const Vec2 position = swarm.Position(i);
            sprites[i]->Owner().SetPosition(position);
            // Lower sprites get higher orders and cover those above them: y = 2 gives -200 and y =
            // -2 gives 200. The order changes as they move, so the engine has sorting to do in
            // each frame.
            sprites[i]->SetSortingOrder(ToInt(-100 * position.y));
        }
        Application::Draw();
    }
    state.counters["draw calls"] = Screen::DrawCalls();
}

void DrawFloor(benchmark::State& state) {
    const TemporaryFolder home;
    // The application serves to load the picture here; the drawing is done by the GL calls below.
    Application game(Headless(home));
    const Window window(ScreenSize, false, true);
    const Program program(R"(layout(location = 0) in vec4 corner; out vec2 uv;
                             void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); uv = corner.zw; })",
                          R"(uniform sampler2D picture; in vec2 uv; out vec4 color;
                             void main() { color = texture(picture, uv); })");
    program.Use();
    const auto sprite = Resources::Load<Sprite>(Picture);
    // One side is used for both dimensions, so the picture must be square, and the upload reads
    // side x side x 4 bytes from its pixels.
    const int side = SpriteFile::Padded(sprite->Shape().pixelWidth);
    // The upload goes to the texture bound at this point, so CreateTexture must leave its own
    // bound. The sampler uniform is never set and so reads unit 0, the GL default.
    CreateTexture(side, side, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, side, side, GL_RGBA, GL_UNSIGNED_BYTE, sprite->LoadPixels().data());
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(0);
    // Records the buffer bound at this moment, so the binding has to come first. Each vertex is
    // four packed floats, position in xy and picture coordinates in zw, which is the layout of the
    // Vec4 list below.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glViewport(0, 0, ScreenSize.x, ScreenSize.y);
    glEnable(GL_BLEND);
    // This blending takes colors as already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    Swarm swarm;
    std::vector<Vec4> corners;
    // Adds two triangles, six corners in all. Dividing by HalfView turns world units into clip
    // space: a quad of twice HalfView around the origin reaches exactly from -1 to 1.
    const auto addQuad = [&](Vec2 center, Vec2 size) {
        for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
            corners.emplace_back((center + (uv - 0.5f) * size) / HalfView, uv);
        }
    };
    const auto frame = [&] {
        swarm.Advance();
        // Clearing keeps the memory, so after the first frame the list is refilled without
        // growing: 2,001 quads make 12,006 corners each time.
        corners.clear();
        // The floor goes in first because, with no depth test, later triangles cover earlier ones.
        addQuad({0, 0}, 2.f * HalfView);
        for (int i = 0; i < SpriteCount; ++i) addQuad(swarm.Position(i), Vec2(SpriteSize));
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, corners.size() * sizeof(Vec4), corners.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
        // Waits until the drawing is done. Without it the loop would mostly time the queueing of
        // commands.
        glFinish();
    };
    frame();
    for (auto _ : state) frame();
}

// The same screen presented again: with every sprite moved (all of it drawn), and with nothing moved (nothing drawn, the
// frame only gathered and compared with the last).
void Present(benchmark::State& state) {
    const bool changes = state.range(0);
    const TemporaryFolder home;
    Application game(Headless(home));
    SceneObject::Create("Camera")->AddComponent<Camera>()->SetOrthographicSize(LensSize);
    const auto floor = SceneObject::Create("Floor")->AddComponent<SpriteRenderer>();
    floor->SetSprite(Resources::Load<Sprite>(Picture));
    floor->Owner().SetLocalScale(ToVec3(2.f * HalfView / SpriteSize, 1));
    std::vector<Ref<SpriteRenderer>> sprites;
    while (sprites.size() < SpriteCount) {
        sprites.push_back(SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>());
        sprites.back()->SetSprite(Resources::Load<Sprite>(Picture));
    }

    Swarm swarm;
    const auto place = [&] {
        for (int i = 0; i < SpriteCount; ++i) sprites[i]->Owner().SetPosition(swarm.Position(i));
    };
    place();
    Application::Draw();
    // Counted from after the first frame, so that the result covers the timed frames alone.
    const int drawnBefore = Screen::FramesDrawn();
    for (auto _ : state) {
        if (changes) swarm.Advance();
        // Positions are written in the unchanged case too, with the same values as before. Both
        // cases thus pay for the writes, and setting an equal position must not count as a change.
        place();
        Application::Draw();
    }
    state.counters["frames drawn"] = Screen::FramesDrawn() - drawnBefore;
    state.SetLabel(changes ? "changed" : "unchanged");
}

}  // namespace

// Real time, because waiting for the graphics work uses little processor time and would otherwise
// be missing from the result.
BENCHMARK(Draw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Present)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
