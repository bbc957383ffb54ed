/*
 * Deals one strike after a delay. Setup stores the values and starts Arm, which opens _ignore when
 * the wait is over, and the next Update strikes and closes it again.
 */
#include "combat/hazards/area_explosion_controller.h"

#include "combat/damage/damage_info.h"
#include "engine/reflection/describe.h"
#include "progress/audio/sound.h"

REGISTER_TYPE(AreaExplosionController) {
    FIELD(_onTakeDamageSound);
    FIELD(_radius);
    FIELD(_explosionWaitingTime);
    FIELD(_layerMask);
}

void AreaExplosionController::Setup(float radius, float explosionWait, std::shared_ptr<DamageInfo> info) {
    _damageInfo = std::move(info);
    _ignore = true;
    _radius = radius;
    _explosionWaitingTime = explosionWait;
    StartRoutine(Arm());
}

Routine AreaExplosionController::Arm() {
    co_await Seconds(_explosionWaitingTime);
    // Without damage info it stays shut, as Update dereferences the pointer.
    _ignore = !_damageInfo;
}

void AreaExplosionController::Update() {
    // Closed before the strike, so a miss uses up the blast as well.
    if (std::exchange(_ignore, true)) return;
    if (_hits.Strike(Owner().Position2D(), _radius, _layerMask, *_damageInfo) > 0) {
        StringSoundExtension::Play(_onTakeDamageSound, Owner().Position());
    }
}
