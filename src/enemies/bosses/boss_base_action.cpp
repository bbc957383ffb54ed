#include "enemies/bosses/boss_base_action.h"

#include "combat/characters/character_data_controller.h"
#include "combat/effects/effects_manager.h"
#include "run/loot/level_loot_manager.h"
#include "run/loot/loot_drop_behaviour.h"
#include "combat/damage/stats_controller.h"
#include "combat/effects/effect_data.h"
#include "engine/core/random.h"
#include "engine/reflection/describe.h"
#include "meta/patrols/enemy_set.h"
#include "progress/characters/character_sheet.h"
#include "progress/helpers/value_extensions.h"
#include "progress/helpers/zephon_helpers.h"
#include "run/loot/static_loot_element.h"

namespace {

constexpr float SpawnStep = 0.02f;  // From an effect to its enemy, and from there to the next effect.
constexpr int ChestCount = 3;

}  // namespace

REGISTER_TYPE(BossBaseAction) {
    FIELD(_transform);
    FIELD(_levelLootManager);
    FIELD(_chestModel);
    FIELD(_chestLoot);
    FIELD(_spawnRange);
    FIELD(_enemiesSets);
    FIELD(_enemySpawnFX);
}

void BossBaseAction::Spawn(Component& holder, Ref<EnemySet> set, Vec3 center) {
    std::vector<Vec3> points(set->EnemyList().size());
    for (Vec3& point : points) {
        const Vec2 direction = ZephonHelpers::GetRandomDirection();
        point = center + ToVec3(direction * Vector2Extensions::RandomValue(_spawnRange));
    }
    holder.StartRoutine(SpawnEnemiesWithDelay(set, std::move(points)));
}

// Any of the sets, the last one too.
void BossBaseAction::Spawn(Component& holder, Vec3 center) {
    _enemySetIndex = Random::Range(0, static_cast<int>(_enemiesSets.size()));
    Spawn(holder, _enemiesSets.at(_enemySetIndex), center);
}

// The enemies of an earlier summon stay whole: without their stats they could not die, and the room would never clear.
Routine BossBaseAction::SpawnEnemiesWithDelay(Ref<EnemySet> set, std::vector<Vec3> points) {
    _currentSpawnedEnemies.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        EffectsManager::PlayOn(_enemySpawnFX, _transform, _transform->InverseTransformPoint(points[i]));
        co_await Seconds(SpawnStep);
        const auto enemy = Instantiate(set->EnemyList().at(i)->Template(), points[i], Quat(1, 0, 0, 0), _transform);
        _currentSpawnedEnemies.push_back(enemy->GetComponent<StatsController>());
        const auto data = enemy->GetComponent<CharacterDataController>();
        data->LoadCharacter(data->DefaultCharacter());
        co_await Seconds(SpawnStep);
    }
}

void BossBaseAction::DropChests() {
    float angle = 0;
    for (int i = 0; i < ChestCount; ++i) {
        angle += Random::Range(96.f, 144.f);  // A third of a turn, give or take a fifth.
        const Vec2 offset = ZephonHelpers::Rotate2DVector({0, 1}, angle) * Random::Range(1.f, 2.f);
        const auto chest = Instantiate(_chestModel, ToVec3(_transform->Position2D() + offset));
        chest->GetComponent<LootDropBehaviour>()->SetLoot(_chestLoot);
    }
}
