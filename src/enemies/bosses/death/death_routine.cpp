/*
 * Holds the steps from which each boss builds its death sequence: explosions at shrinking
 * intervals, loot drops and the opening of the portal. StartDeath prepares the body, starts the
 * derived DeathRoutine and records the win, while the routine goes on over later frames. The loot
 * choice rests on what OnCreate stored earlier, and all pauses of one death share a single time
 * scale.
 */
#include "enemies/bosses/death/death_routine.h"

#include "combat/characters/character_animation_controller.h"
#include "combat/characters/character_extra_effects.h"
#include "run/loot/loot_drop_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/reflection/describe.h"
#include "progress/hub/global_stats_manager.h"
#include "engine/scene/scenes.h"
#include "run/level/level_manager.h"
#include "shell/story/cutscene_flowchart.h"
#include "shell/story/cutscene_trigger.h"

REGISTER_TYPE(BossDeathRoutine) {
    FIELD(_animator);
    FIELD(_smallExplosion);
    FIELD(_bigExplosion);
    FIELD(_deathAnimationTime);
    FIELD(_lootDropBehaviour);
}

REGISTER_TYPE(BossWreckDeathRoutine) {
    BASE(BossDeathRoutine);
    FIELD(_bodySize);
    FIELD(_extraBodySize);
    FIELD(_centerBodyOffset);
}

// Asked before the fight: by the time the loot drops, the win has been recorded.
void BossDeathRoutine::OnCreate() {
    const Ref<StageData> stage = GlobalStatsManager::SelectedStage();
    // With no stage selected, the first-win flag stays false and the loot config keeps its
    // defaults.
    if (!stage) return;
    _isFirstTime = GlobalStatsManager::IsFirstTimePlayingCurrentLevel();
    _lootConfig = stage->GetLoot();
}

void BossDeathRoutine::StartDeath() {
    SetEnabled(true);
    // The body must be active before the routine starts, since deactivation ends routines.
    Owner().SetActive(true);
    Prepare();
    StartRoutine(DeathRoutine());
    GlobalStatsManager::LevelCompleted();
}

Routine BossDeathRoutine::Explosions(int count, float bigShare) {
    for (int i = 0; i < count; ++i) {
        // A draw above the share gives a small explosion: at 0.9, a draw of 0.95 is small and 0.3
        // is big.
        const Ref<SceneObject> explosion = Random::Value() > bigShare ? _smallExplosion : _bigExplosion;
        Instantiate(explosion, ExplosionPoint());
        co_await Seconds(GetRandomTime());
    }
}

float BossDeathRoutine::GetRandomTime() {
    // Lowered before use, so the first pause is 0.99 of its draw and the tenth 0.9, or 0.09 to
    // 0.18 seconds with the default limits. Only the range shrinks; a single pause may still
    // outlast the one before.
    _timeScale -= 0.01f;
    return Random::Range(_minTime, _maxTime) * _timeScale;
}

Vec3 BossDeathRoutine::ScatterDirection() {
    const float x = Random::Range(-0.6f, 0.6f);
    // The length is always brought to 1, so callers can scale it: (0.3, -0.4) becomes (0.6, -0.8).
    return Normalized(Vec3(x, Random::Range(-1.f, 0.f), 0));
}

void BossDeathRoutine::DropSmall() { DropUtils::Drop(_lootDropBehaviour, _lootConfig, true, _isFirstTime); }

void BossDeathRoutine::DropFinal() { DropUtils::Drop(_lootDropBehaviour, _lootConfig, false, _isFirstTime); }

// The boss's scene, if it has one, comes first, and the portal opens when that is over.
void BossDeathRoutine::OpenWayOut() {
    const auto level = LevelManager::Instance();
    if (!level) return;
    const auto triggers = FindComponents<CutsceneTrigger>();
    const auto first = std::ranges::find(triggers, ECutsceneTriggerType::onEnemiesDefeated, &CutsceneTrigger::Trigger);
    // Only the first matching trigger is played. If it yields no flowchart, the portal opens at
    // once, as it does without a trigger.
    const Ref<CutsceneFlowchart> playing = first == triggers.end() ? nullptr : (*first)->PlayCustscene();
    if (playing) {
        playing->OnCustsceneEnd.AddListener(Bind(level, &LevelManager::ActivatePortalForBossDefeated));
    } else {
        level->ActivatePortalForBossDefeated();
    }
}

void BossWreckDeathRoutine::Prepare() {
    // Detached so that the root's deactivation does not take the body, and this routine, with it.
    Owner().SetParent(nullptr);
    Destroy(GetComponent<CharacterAnimationController>());
    Destroy(GetComponent<CharacterExtraEffects>());
}

Routine BossWreckDeathRoutine::BodyExplosions() {
    for (int i = 0; i < 2; ++i) {
        Instantiate(_smallExplosion, ScatterPoint(_bodySize));
        co_await Seconds(GetRandomTime());
    }
}

Vec3 BossWreckDeathRoutine::ScatterPoint(float radius) const {
    const Vec3 direction = ScatterDirection();
    return Owner().Position() + _centerBodyOffset + direction * Random::Range(0.f, radius);
}
