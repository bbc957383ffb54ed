#pragma once

template <class T>
class TypeInfo;

// How an enemy behaves in one state of its AI.
struct AIState {
    static void Describe(TypeInfo<AIState>& type);

    float MovementSpeed() const { return _movementSpeed; }

    float AreaRadius = 0;
    float _movementSpeed = 0;
};

// The meter that decides when an enemy attacks. It fills while the enemy patrols near its target or is hurt, and
// attacking spends it. Each enemy works on its own copy of its sheet's.
struct Aggression {
    static void Describe(TypeInfo<Aggression>& type);

    bool HaveAgression() const { return current > 0; }
    void OnTakeDamage();
    // Fills the meter, even beyond `max`. True once it is time to attack.
    bool Patrol(float deltaTime);
    void ConsumeAttack();
    void Attack() { ConsumeAttack(); }
    // Spends this frame's share of `costSnD`, which may take the meter below 0.
    void ConsumeSeekAndDestroy();
    // The same for any time, unless the meter is empty: then false.
    bool SeekAndDestroy(float deltaTime);

    float current = 0;
    float max = 0;
    float thresholdSnD = 0;       // The level at which a patrolling enemy attacks.
    float costSnD = 0;            // Spent per second of taking aim.
    float costAttack = 0;         // Spent by each ranged attack.
    float regenPatrol = 0;        // Gained per second near the target.
    float onDamageIncrement = 0;  // Gained by each hit taken.
};
