#pragma once

#include <memory>

#include "engine/scene/component.h"

class DamageInfo;
class WeaponSheet;

// A spinning ring of orbs round the player, which hurt each enemy that they run into. The orbs are the ring's only
// children and lie in its x-z plane, so its template must be tipped onto the ground.
class OrbsController : public Component {
public:
    static void Describe(TypeInfo<OrbsController>& type);

    // Makes the first orb. The orbs take the element that is strong in the selected dungeon.
    void Init(float baseDamage, float elementalBuff, float elementalNerf);
    // Spreads the orbs evenly again, and tells how many there are now.
    int AddOrb();

private:
    void Update() override;

    float _rotationSpeed = 0;  // Degrees a second.
    float _orbitRadius = 0;
    Ref<SceneObject> _orbTemplate;

    std::shared_ptr<DamageInfo> _damageInfo;
    // A contact area that has a weapon hits once for each entry. It goes with the ring.
    Ref<WeaponSheet> _dummyWeapon;
};
