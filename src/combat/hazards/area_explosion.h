#pragma once

#include <memory>

#include "engine/scene/component.h"

class AreaExplosionController;
class DamageInfo;
class SpikesController;
class WeaponSheet;

// The root of a spawned explosion. It arms whichever kind of area the explosion has, and clears it away.
class AreaExplosion : public Component {
public:
    static void Describe(TypeInfo<AreaExplosion>& type);

    // A blast that hurts whoever its trigger touches.
    void SetData(Ref<WeaponSheet> weapon, std::shared_ptr<DamageInfo> info);
    // A blast that goes off once, after the wait.
    void SetData(float radius, float explosionWait, std::shared_ptr<DamageInfo> info);

private:
    void OnStart() override;

    Ref<SpikesController> _spikes;
    Ref<AreaExplosionController> _areaExplosion;
    float _lifetime = 0;  // At 0 it stays.
};
