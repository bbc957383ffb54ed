/*
 * Measures two costs of the engine: a frame with many moving agents and shots, and a full reload
 * of the room. Both benchmarks build their own headless game through one fixture, which loads the
 * room before timing starts. The frame benchmark then fills that room from a fixed seed and steps
 * the game once per iteration.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/resources.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/rooms/room.h"
#include "engine/scene/scenes.h"
#include "engine/system/files.h"

// The engine's share of a fight and of a stage's loading, in the workshop's room.
namespace {

constexpr float FrameTime = 1.f / 60;

struct Workshop {
    Workshop() : game(Settings()) { Load(); }

    AppSettings Settings() const {
        AppSettings settings;
        settings.home = home.Path();
        settings.headless = true;
        return settings;
    }

    void Load() {
        Scenes::Load("Workshop/Room");
        game.Step(FrameTime);
    }

    // Must stay declared before game: members are built in this order, and Settings() reads home's
    // path to build game. They are destroyed in reverse, so the folder outlasts the game.
    TemporaryFolder home;
    Application game;
};

Ref<SceneObject> MakeTrigger(const char* layer, float radius, Vec2 position) {
    const Ref<SceneObject> object = SceneObject::Create(layer);
    object->SetLayer(Layers::NameToLayer(layer));
    object->SetPosition(position);
    const Ref<CircleCollider> collider = object->AddComponent<CircleCollider>();
    collider->SetTrigger(true);
    collider->SetRadius(radius);
    return object;
}

// One frame with 100 agents chasing a point and this many shots, each sweeping its step.
void Shots(benchmark::State& state) {
    Workshop workshop;
    const Rect room = FindComponent<Room>()->Bounds();
    RandomGenerator random(1);
    // The braces fix the order of the two draws, x before y, so a seed gives the same points with
    // any compiler.
    const auto anywhere = [&] { return room.Min() + room.Size() * Vec2{random.Value(), random.Value()}; };

    std::vector<std::pair<Ref<NavAgent>, Vec2>> agents;
    for (int i = 0; i < 100; ++i) {
        agents.emplace_back(MakeTrigger("Enemy", 0.4f, anywhere())->AddComponent<NavAgent>(), anywhere());
    }
    std::vector<Ref<Rigidbody>> shots(state.range(0));
    for (auto& shot : shots) {
        shot = MakeTrigger("RangedProjectiles", 0.1f, anywhere())->AddComponent<Rigidbody>();
        shot->SetVelocity(DirectionAt(random.Range(0.f, 360.f)) * 10.f);
    }

    const LayerMask targets = LayerMask::Of({"Enemy", "Breakable", "ProjectileBlockers"});
    std::array<CastHit, 5> hits;
    float angle = 0;
    for (auto _ : state) {
        // The goal moves one degree round a circle of radius 2 each frame, so the agents get a new
        // destination every time.
        const Vec2 drift = DirectionAt(++angle) * 2.f;
        for (const auto& [agent, home] : agents) agent->SetDestination(home + drift);
        workshop.game.Step(FrameTime);
        for (const auto& shot : shots) {
            // The sweep is as long as one frame of flight: 10 / 60, about 0.17 units.
            Physics::CircleCast(shot->Position(), 0.1f, shot->Velocity(), 10 * FrameTime, targets, hits);
            // A shot that has left comes back at a random point, which keeps the number in the
            // room steady.
            if (!room.Contains(shot->Position())) shot->SetPosition(anywhere());
        }
    }
}
BENCHMARK(Shots)->Arg(0)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

void RoomLoad(benchmark::State& state) {
    Workshop workshop;
    for (auto _ : state) workshop.Load();
}
BENCHMARK(RoomLoad)->Unit(benchmark::kMillisecond);

}  // namespace
