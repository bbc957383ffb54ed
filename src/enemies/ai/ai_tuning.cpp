#include "enemies/ai/ai_tuning.h"

#include "engine/reflection/describe.h"

REGISTER_TYPE(AIState) {
    FIELD(AreaRadius);
    FIELD(_movementSpeed);
}

REGISTER_TYPE(Aggression) {
    FIELD(current);
    FIELD(max);
    FIELD(thresholdSnD);
    FIELD(costSnD);
    FIELD(costAttack);
    FIELD(regenPatrol);
    FIELD(onDamageIncrement);
}
