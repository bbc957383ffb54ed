/*
 * Passes the damage on to the spikes or the circular blast, whichever is set, and removes the
 * object after its lifetime. An area that is not set is skipped, so a call meant for the other
 * kind does nothing.
 */
#include "combat/hazards/area_explosion.h"

#include "combat/hazards/area_explosion_controller.h"
#include "combat/hazards/spikes_controller.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(AreaExplosion) {
    FIELD(_spikes);
    FIELD(_areaExplosion);
    FIELD(_lifetime);
}

void AreaExplosion::OnStart() {
    if (_lifetime > 0) Destroy(&Owner(), _lifetime);
}

void AreaExplosion::SetData(Ref<WeaponSheet> weapon, std::shared_ptr<DamageInfo> info) {
    if (_spikes) _spikes->SetDamageProperties(weapon, std::move(info));
}

void AreaExplosion::SetData(float radius, float explosionWait, std::shared_ptr<DamageInfo> info) {
    if (_areaExplosion) _areaExplosion->Setup(radius, explosionWait, std::move(info));
}
