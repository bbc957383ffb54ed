#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>

#include "combat/characters/character_data_controller.h"
#include "combat/damage/damage_info.h"
#include "combat/damage/stats_controller.h"
#include "combat/effects/particle_effect_controller.h"
#include "combat/projectiles/projectile_base.h"
#include "combat/projectiles/projectiles_manager.h"
#include "drive/driver.h"
#include "engine/assets/resources.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/system/files.h"
#include "meta/patrols/enemy_set.h"
#include "progress/characters/character_sheet.h"
#include "run/level/gameplay_scene_initializer.h"
#include "run/level/level_manager.h"
#include "run/level/section_manager.h"
#include "run/level/spawn_points.h"

// One frame of a real fight, without drawing: a story stage with 100 enemies awake round the player, who cannot be
// hurt, and this many enemy bullets in flight, each replaced when it ends. The floor is what Box2D alone takes for as
// many bodies and one tree query a shot.
namespace {

constexpr float FrameTime = 1.f / 60;
constexpr int EnemyCount = 100;

class Fight {
public:
    explicit Fight(int64_t shots)
        : _game(AppSettings::Reproducible(_home.Path(), "Bench")), _driver(_game), _missing(shots) {
        _driver.RunScript("start stage 1\nuntil scene Gameplay within 30\nwait 1", "fight");
        const auto player = GameplaySceneInitializer::Instance()->PlayerData();
        player->Stats()->Invulnerable.Block("bench");
        _center = player->Owner().Position2D();
        Crowd(*LevelManager::Instance()->CurrentSection());
        for (int warmUp = 0; warmUp < 120; ++warmUp) Frame();
    }

    void Frame() {
        for (; _missing > 0; --_missing) {
            // Across the player's ground from anywhere near him, each flying its own range.
            const Vec2 origin = _center + 8.f * Vec2{_random.Range(-1.f, 1.f), _random.Range(-1.f, 1.f)};
            const auto damage = std::make_shared<DamageInfo>(1, 0, false, false, 1, 0, 0, false, EElement::none, 0,
                                                             _random.Range(6.f, 10.f));
            const auto shot = ProjectilesManager::Instance()->Spawn(_bullet);
            shot->onFinishBehaviour.AddListener(_replace);
            shot->StartBehaviour(damage, origin, DirectionAt(_random.Range(0.f, 360.f)), nullptr, false);
        }
        _driver.Step();
    }

private:
    // Tops the section's own enemies up to the crowd, from the kinds that its spawn points name.
    void Crowd(SectionManager& section) {
        std::vector<Ref<CharacterSheet>> kinds;
        for (const auto& point : section.EnemySpawnPoints()) {
            if (point->GetEnemySet()) std::ranges::copy(point->GetEnemySet()->EnemyList(), std::back_inserter(kinds));
        }
        if (kinds.empty()) throw std::runtime_error("the stage names no enemies");
        for (size_t count = section.AliveEnemies().size(); count < EnemyCount; ++count) {
            const Vec2 position = _center + DirectionAt(_random.Range(0.f, 360.f)) * _random.Range(3.f, 7.f);
            const auto model = kinds[count % kinds.size()]->Template();
            const auto enemy = Instantiate(model, ToVec3(position), Quat(1, 0, 0, 0), section.Owner())
                                   ->GetComponent<CharacterDataController>();
            enemy->LoadCharacter(enemy->DefaultCharacter());
            enemy->Stats()->InitializeEnemy();
        }
    }

    TemporaryFolder _home;
    Application _game;
    Driver _driver;
    RandomGenerator _random{1};
    Vec2 _center{};
    Ref<SceneObject> _bullet = Resources::LoadTemplate("projectiles/enemy/bullet");
    int64_t _missing;
    Action<Ref<ProjectileBase>> _replace{[this](Ref<ProjectileBase>) { ++_missing; }};
};

void FightFrame(benchmark::State& state) {
    Fight fight(state.range(0));
    for (auto _ : state) fight.Frame();
    // Less one, the player.
    state.counters["characters"] = static_cast<double>(FindComponents<CharacterDataController>().size() - 1);
    // Hit effects come and go with the shots, and weigh as much as they do.
    state.counters["effects"] = static_cast<double>(FindComponents<ParticleEffectController>().size());
}
// A fixed stretch of the fight, 50 s, which changes as it goes on: the enemies close in and shoot back.
BENCHMARK(FightFrame)->Name("Fight")->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Iterations(3000);

void FightFloor(benchmark::State& state) {
    b2World world({0, 0});
    RandomGenerator random(1);
    std::vector<b2Body*> bodies;
    b2CircleShape circle;
    circle.m_radius = 0.4f;
    for (int i = 0; i < EnemyCount; ++i) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position = {random.Range(-10.f, 10.f), random.Range(-10.f, 10.f)};
        bodies.push_back(world.CreateBody(&definition));
        bodies.back()->CreateFixture(&circle, 1);
    }
    struct Count : b2QueryCallback {
        bool ReportFixture(b2Fixture*) override {
            ++found;
            return true;
        }
        int found = 0;
    } count;
    std::vector<b2Vec2> shots(state.range(0));
    for (auto& shot : shots) shot = {random.Range(-10.f, 10.f), random.Range(-10.f, 10.f)};
    float angle = 0;
    for (auto _ : state) {
        const Vec2 drift = DirectionAt(++angle) * 2.f;
        for (b2Body* body : bodies) body->SetLinearVelocity({drift.x - body->GetPosition().x * 0.1f, drift.y});
        world.Step(FrameTime, 8, 3);
        for (b2Vec2& shot : shots) {
            shot += b2Vec2(0.15f, 0.05f);
            if (shot.x > 10) shot.x -= 20;
            if (shot.y > 10) shot.y -= 20;
            world.QueryAABB(&count, {shot - b2Vec2(0.25f, 0.25f), shot + b2Vec2(0.25f, 0.25f)});
        }
    }
    benchmark::DoNotOptimize(count.found);
}
BENCHMARK(FightFloor)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A whole run of the first stage, played by the bot from a fresh start as a new player comes to it, past the first
// options and the intro, with the sign-in and its cloud slot: the first shot, hit and death of the game come in it,
// with whatever they load, and the end screen with its rewards, its save and the cloud's copy. Reports the slowest
// frame once the stage is shown, and the loading before.
void FirstRun(benchmark::State& state) {
    double longest = 0;
    double loading = 0;
    for (auto _ : state) {
        const TemporaryFolder home;
        Application game(AppSettings::Reproducible(home.Path(), "Bench"));
        Driver driver(game);
        driver.RunScript(
            "until shown Window/Apply within 30\nwait 0.5\ntap Window/Apply\nuntil scene Intro\n"
            "hold Intro/Skip 1.2",
            "first run");
        const auto start = std::chrono::steady_clock::now();
        driver.RunScript("until scene Gameplay within 30", "first run");
        loading = std::max(loading, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        driver.ForgetLongestFrame();
        driver.RunScript("fight to win within 300\nuntil shown Rewards/Continue within 60\nwait 2", "first run");
        longest = std::max(longest, driver.LongestFrame());
    }
    state.counters["longest frame ms"] = longest * 1000;
    state.counters["stage load ms"] = loading * 1000;
}
BENCHMARK(FirstRun)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
