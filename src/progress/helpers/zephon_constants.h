#pragma once

// Numbers that are rules of the game rather than balance, shared by several systems.
struct ZephonConstants {
    static constexpr int loadoutSize = 3;
    static constexpr int WeaponMaxRank = 3;
    static constexpr float KnockbackVelocity = 7.5f;
    static constexpr float AimJitterWidth = 90;  // Degrees, at an accuracy of 0.
    static constexpr float PelletSpacing = 10;   // Degrees between the projectiles of one shot.
    static constexpr float AttackTellTime = 1;
    static constexpr float StandingStillSpeed = 0.1f;
    static constexpr float FreezeFrameTime = 0.01f;
    static constexpr float SlowMotionFloor = 0.5f;
};
