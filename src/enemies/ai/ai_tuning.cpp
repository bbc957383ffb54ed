/*
 * Fills an enemy's meter through patrolling and hits, and drains it through attacks and aiming;
 * only hits and ranged attacks clamp the result to 0..max.
 */
#include "enemies/ai/ai_tuning.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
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

void Aggression::OnTakeDamage() { current = Clamp(current + onDamageIncrement, 0, max); }

bool Aggression::Patrol(float deltaTime) {
    current += regenPatrol * deltaTime;
    return current >= thresholdSnD;
}

void Aggression::ConsumeAttack() { current = Clamp(current - costAttack, 0, max); }

// The clamp bounds the cost, not the meter: with 0.1 left and a cost of 0.5, the meter ends at
// -0.4.
void Aggression::ConsumeSeekAndDestroy() { current -= Clamp(costSnD * Time::Delta(), 0, max); }

bool Aggression::SeekAndDestroy(float deltaTime) {
    if (!HaveAgression()) return false;
    current -= Clamp(costSnD * deltaTime, 0, max);
    return true;
}
