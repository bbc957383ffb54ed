/*
 * Merges two sets of projectile modifiers into a new one and leaves both sources as they were. A
 * switch is on if either has it on, and numbers take the greater value instead of adding up.
 */
#include "combat/projectiles/projectile_modifiers.h"

#include "engine/reflection/describe.h"

REGISTER_TYPE(ProjectileModifiers) {
    FIELD(_isPiercingShot);
    FIELD(_isBouncingShot);
    FIELD(_isRicochetShot);
    FIELD(_maxBounces);
    FIELD(_ricochetRange);
    FIELD(_maxRicochets);
    FIELD(_piercingShotDamageDecay);
    FIELD(_ricochetShotDamageDecay);
}

ProjectileModifiers ProjectileModifiers::CombinedWith(const ProjectileModifiers& other) const {
    ProjectileModifiers both;
    both._isPiercingShot = _isPiercingShot || other._isPiercingShot;
    both._isBouncingShot = _isBouncingShot || other._isBouncingShot;
    both._isRicochetShot = _isRicochetShot || other._isRicochetShot;
    both._maxBounces = std::max(_maxBounces, other._maxBounces);
    both._ricochetRange = std::max(_ricochetRange, other._ricochetRange);
    both._maxRicochets = std::max(_maxRicochets, other._maxRicochets);
    // Nerfs of 0.2 and 0.3 give 0.3, not 0.5.
    both._speedNerf = std::max(_speedNerf, other._speedNerf);
    // A decay is what remains of the damage, so the greater one is the milder: 0.5 and 0.8 give
    // 0.8.
    both._piercingShotDamageDecay = std::max(_piercingShotDamageDecay, other._piercingShotDamageDecay);
    both._ricochetShotDamageDecay = std::max(_ricochetShotDamageDecay, other._ricochetShotDamageDecay);
    return both;
}
