#include <benchmark/benchmark.h>

#include "combat/damage/damage_info.h"
#include "combat/projectiles/projectiles_manager.h"
#include "engine/assets/resources.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "engine/system/files.h"

namespace {

constexpr float FrameTime = 1.f / 60;

// One frame of the firing range with this many real enemy bullets in the air, each replaced when it has flown its
// range. With none, it is the floor.
void Bullets(benchmark::State& state) {
    TemporaryFolder home;
    AppSettings settings;
    settings.home = home.Path();
    settings.headless = true;
    Application game(settings);
    Scenes::Load("Workshop/Range");
    game.Step(FrameTime);

    const auto bullet = Resources::LoadTemplate("projectiles/enemy/bullet");
    RandomGenerator random(1);
    int64_t missing = state.range(0);
    const Action<Ref<ProjectileBase>> replace = [&](Ref<ProjectileBase>) { ++missing; };
    const auto frame = [&] {
        for (; missing > 0; --missing) {
            // Lengthways through the room, past the player on either side.
            const Vec2 origin(random.Range(-12.f, 0.f), random.Range(1.2f, 4.f) * Sign(random.Value() - 0.5f));
            const auto damage = std::make_shared<DamageInfo>(1, 0, false, false, 1, 0, 0, false, EElement::none, 0,
                                                             random.Range(6.f, 10.f));
            const auto shot = ProjectilesManager::Instance()->Spawn(bullet);
            shot->onFinishBehaviour.AddListener(replace);
            shot->StartBehaviour(damage, origin, {1, 0}, nullptr, false);
        }
        game.Step(FrameTime);
    };

    for (int warmUp = 0; warmUp < 400; ++warmUp) frame();
    for (auto _ : state) frame();
}
BENCHMARK(Bullets)->Arg(0)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
