#pragma once

#include <memory>

#include "combat/hazards/area_hits.h"
#include "engine/audio/sound_path.h"
#include "engine/scene/component.h"

// A blast that hurts everything in its circle in one single frame, even those who are dodging.
class AreaExplosionController : public Component {
public:
    static void Describe(TypeInfo<AreaExplosionController>& type);

    void Setup(float radius, float explosionWait, std::shared_ptr<DamageInfo> info);

private:
    void Update() override;
    Routine Arm();

    SoundPath _onTakeDamageSound;
    float _radius = 0;
    float _explosionWaitingTime = 0;
    LayerMask _layerMask;

    bool _ignore = true;
    std::shared_ptr<DamageInfo> _damageInfo;
    AreaHits _hits;
};
