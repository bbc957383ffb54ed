/*
 * Keeps no state: each call asks the level manager, or without one the AI system.
 */
#include "enemies/bosses/boss_target.h"

#include "enemies/ai/ai_system.h"
#include "run/level/level_manager.h"

Ref<SceneObject> FindBossTarget() {
    const Ref<LevelManager> level = LevelManager::Instance();
    return level ? level->Player() : AISystem::Instance()->Target();
}
