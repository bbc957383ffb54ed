/*
 * Fills one room with a chest and sleeping enemies in Initialize, wakes them in ActivateSection,
 * and counts the deaths until the room is clear. Spawning draws on the points that CollectParts
 * gathers, so both Initialize overloads call it first. Waking subscribes to each death and fills
 * `_aliveEnemies`; EnemyDead empties it again, and the last death leaves a power-up or turns the
 * arrow to the portal.
 */
#include "run/level/section_manager.h"

#include "combat/characters/character_data_controller.h"
#include "combat/damage/health_controller.h"
#include "combat/damage/stats_controller.h"
#include "enemies/bosses/boss_ai.h"
#include "engine/core/message_router.h"
#include "engine/core/random.h"
#include "engine/graphics/tilemap.h"
#include "engine/reflection/describe.h"
#include "engine/rooms/room.h"
#include "meta/patrols/enemy_set.h"
#include "meta/patrols/patrol_data.h"
#include "progress/characters/character_sheet.h"
#include "progress/helpers/zephon_helpers.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "progress/stages/stage_data.h"
#include "run/hud/lifebar_canvas.h"
#include "run/interaction/interaction_behaviour.h"
#include "run/level/level_manager.h"
#include "run/level/spawn_points.h"
#include "run/messages.h"
#include "shell/story/cutscene_trigger.h"

namespace {

Ref<SceneObject> Place(Ref<SceneObject> model, Vec2 position, SceneObject& parent) {
    return Instantiate(model, ToVec3(position), Quat(1, 0, 0, 0), parent);
}

}  // namespace

REGISTER_TYPE(SectionManager) {
    FIELD(_isChallenge);
    FIELD(_chestModel);
    FIELD(_powerUpPickUp);
    FIELD(_playerStartPosition);
    FIELD(_portalSpawnPosition);
    FIELD(OnSectionStart);
    FIELD(OnEnemiesDefeated);
}

void SectionManager::Initialize() {
    CollectParts();
    SpawnChests();
    const bool isPatrol = GlobalStatsManager::SelectedStage()->GameMode() == EGameMode::patrols;
    for (const auto& point : ZephonHelpers::GetRandomListElements(_enemySpawnPoints, 1)) {
        // One side only is evaluated: a patrol does not touch the point's own set, and any other
        // stage does not ask for a selected patrol.
        SpawnEnemies(*point, isPatrol ? GlobalStatsManager::SelectedPatrol()->Patrol()->RandomEnemySet()
                                      : point->GetEnemySet()->EnemyList());
    }
}

void SectionManager::Initialize(int index, int currentTier, float healthMultiplier) {
    CollectParts();
    SpawnChests();
    const Tier& tier = GlobalStatsManager::SelectedQuorinDungeon()->Tiers().at(currentTier);
    for (const auto& point : ZephonHelpers::GetRandomListElements(_enemySpawnPoints, 1)) {
        SpawnEnemies(*point, tier.RandomEnemySet());
    }
    // Bosses join `_enemies` only when the section is activated, so the multiplier does not reach
    // them.
    for (const auto& enemy : _enemies) enemy->GetComponent<AIHealthController>()->IncreaseMaxHealth(healthMultiplier);

    const Ref<SceneObject> pickUp = tier.GetRandomPowerUpPickUp();
    // With an interval of 3, index 2 gives 3 % 3 == 0 and index 5 gives 6 % 3 == 0, so every third
    // floor of the tier gets this pick-up. The other floors keep whatever `_powerUpPickUp` already
    // held. The interval must not be 0.
    if (pickUp && (index + 1) % tier.PowerUpSectionInterval() == 0) _powerUpPickUp = pickUp;
}

std::optional<Rect> SectionManager::Bounds() const {
    std::optional<Rect> bounds;
    for (const auto& room : Owner().Parent()->GetComponentsInChildren<Room>()) {
        const Rect area = room->Bounds();
        // Grows to the smallest rectangle around all rooms so far: (0, 0)-(10, 8) and (10, 2)-(16,
        // 12) give (0, 0)-(16, 12). The first room has nothing to join and is taken as it is.
        bounds = bounds ? Rect::FromCorners(glm::min(bounds->Min(), area.Min()), glm::max(bounds->Max(), area.Max()))
                        : area;
    }
    return bounds;
}

// The room makes most of these itself, so they cannot be listed in the template.
void SectionManager::CollectParts() {
    const SceneObject& root = *Owner().Parent();
    _enemySpawnPoints = root.GetComponentsInChildren<EnemySpawnPoint>();
    _chestSpawnPoints = root.GetComponentsInChildren<ChestSpawnPoint>();
    _groundTilemaps = root.GetComponentsInChildren<Tilemap>();
    // Ground is told by the object's name alone. "Floor" may stand anywhere in it, but the case
    // counts: "Floor_2" stays, "floor" and "Walls" go.
    std::erase_if(_groundTilemaps,
                  [](const Ref<Tilemap>& map) { return map->Owner().Name().find("Floor") == std::string::npos; });
}

void SectionManager::SpawnChests() {
    for (const auto& point : ZephonHelpers::GetRandomListElements(_chestSpawnPoints, 1)) {
        _chests.push_back(Place(_chestModel, point->Owner().Position2D(), Owner()));
    }
}

void SectionManager::SpawnEnemies(const EnemySpawnPoint& point, const EnemyList& sheets) {
    for (const Ref<CharacterSheet>& sheet : sheets) {
        const Vec2 direction = DirectionAt(360 * Random::Value());
        // The random share scales the distance, not the area, so enemies gather towards the point.
        // With a radius of 4 and a draw of 0.5, one stands 2 units away.
        const Vec2 position = point.Owner().Position2D() + direction * (point.Radius() * Random::Value());
        const auto enemy = Place(sheet->Template(), position, Owner())->GetComponent<CharacterDataController>();
        enemy->LoadCharacter(enemy->DefaultCharacter());
        // Sleeps until WakeEnemies. The enemy exists this early so that its health can still be
        // raised in Initialize.
        enemy->Owner().SetActive(false);
        _enemies.push_back(enemy);
    }
}

void SectionManager::ActivateSection() {
    // Must run before WakeBosses, which appends to `_enemies`. The other way round, a boss would
    // be counted twice and the room would have two listeners for its death.
    WakeEnemies();
    WakeBosses();
    // Tested after the bosses have joined, so a room with only a boss is not taken for an empty
    // one. In an empty room no death will ever report, so the room does it here.
    if (_enemies.empty()) {
        LevelManager::Instance()->OnEnemyDefeated({});
    } else {
        RaiseMessage(MessageTypes::FinishedSpawningEnemies{_enemies});
    }
    WakeChests();
    OnSectionStart.Invoke();
}

void SectionManager::WakeEnemies() {
    for (const auto& enemy : _enemies) {
        enemy->Owner().SetActive(true);
        CountAsAlive(enemy);
        enemy->Stats()->InitializeEnemy();
    }
}

void SectionManager::WakeBosses() {
    // Looks at direct children only. The life bar is switched on here; the boss itself is just
    // listed and counted.
    for (const Ref<SceneObject>& child : Owner().Parent()->Children()) {
        if (child->GetComponent<LifebarCanvas>()) {
            child->SetActive(true);
        } else if (child->GetComponent<BossAI>()) {
            _enemies.push_back(child->GetComponent<CharacterDataController>());
            CountAsAlive(_enemies.back());
        }
    }
}

void SectionManager::CountAsAlive(Ref<CharacterDataController> enemy) {
    const Ref<SceneObject> object = enemy->Owner();
    // The listener gets no argument from the event, so it captures the object that EnemyDead has
    // to find in `_aliveEnemies`.
    enemy->Stats()->OnDeath.AddListener(Bind(this, [this, object] { EnemyDead(object); }));
    _aliveEnemies.push_back(object);
}

void SectionManager::WakeChests() {
    if (_chests.empty()) return;
    MessageTypes::InteractablesInstantiated message;
    for (const auto& chest : _chests) {
        const auto target = chest->GetComponentInChildren<InteractionBehaviour>();
        if (target) message.interactionBehaviours.push_back(target);
    }
    RaiseMessage(message);
}

void SectionManager::EnemyDead(Ref<SceneObject> enemy) {
    // An enemy that is no longer listed erases nothing and stops here, so a repeated death cannot
    // clear the room again. With three alive, the first two deaths return here and the third goes
    // on.
    if (std::erase(_aliveEnemies, enemy) == 0 || !_aliveEnemies.empty()) return;
    OnEnemiesDefeated.Invoke();
    if (_powerUpPickUp) {
        // The pick-up lies where the last enemy fell, so that enemy's object must still exist when
        // its death is reported.
        LevelManager::Instance()->SetArrowToTarget(Place(_powerUpPickUp, enemy->Position2D(), Owner()));
    } else {
        LevelManager::Instance()->SetArrowToPortal();
    }
}

void SectionManager::SubcribeCutsceneTriggerToEnterPortalEvent(Ref<InteractionBehaviour> portal) {
    if (_endCutsceneTrigger) _endCutsceneTrigger->SubscribeToEnterPortalEvent(portal);
}
