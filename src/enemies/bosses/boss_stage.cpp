/*
 * Describes the data of a boss's script to the reflection system.
 */
#include "enemies/bosses/boss_stage.h"

#include "engine/reflection/describe.h"

// One flat record serves every kind of action, so a field that a kind does not read has no bearing
// on it.
REGISTER_TYPE(BossActionData) {
    FIELD(_action);
    FIELD(handIndex);
    FIELD(repeatCount);
    FIELD(weaponIndex);
    FIELD(projectile);
    FIELD(shotCount);
    FIELD(shotInterval);
    FIELD(startPointOffset);
    FIELD(archAngle);
    FIELD(speed1);
    FIELD(speed2);
    FIELD(area);
    FIELD(time);
    FIELD(anticipationTime);
    FIELD(afterActionTime);
    FIELD(vfx);
    FIELD(bool1);
    FIELD(bounces);
    FIELD(knockbackForce);
    FIELD(damage);
    FIELD(element);
    FIELD(_sound1);
    FIELD(_sound2);
    FIELD(_sound3);
    FIELD(_sound4);
    FIELD(_sound5);
}

// BossAI registers its stages in turn, so the data nests: boss, stages, actions.
REGISTER_TYPE(BossTankGrebbleStage) {
    FIELD(_stageChange);
    FIELD(_count);
    FIELD(_healthPercentage);
    FIELD(_dropOnChangeState);
    FIELD(_actions);
}
