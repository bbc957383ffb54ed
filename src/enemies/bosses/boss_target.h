#pragma once

#include "engine/scene/scene_object.h"

// Whom a boss fights: the level's player, whatever decoy stands about. In a scene that has no level, such as the
// shooting range, it is the target of the ordinary enemies.
Ref<SceneObject> FindBossTarget();
