#pragma once

#include <memory>

#include "engine/audio/sound_path.h"
#include "engine/scene/component.h"

class DamageInfo;
class StatsController;
class WeaponSheet;

// A trigger that hurts the characters who touch it. Without a weapon it is a hazard of the floor, which hurts for as
// long as one stands in it. With one it is a blast or a blow, which hurts once on entering.
class SpikesController : public Component {
public:
    static void Describe(TypeInfo<SpikesController>& type);

    // Without an info, the weapon's base figures are used.
    void SetDamageProperties(Ref<WeaponSheet> weapon, std::shared_ptr<DamageInfo> info);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    // Empty for whoever is spared.
    Ref<StatsController> VictimOf(Collider& other) const;
    DamageInfo WeaponDamage() const;

    int damage = 0;
    bool _enemyArea = false;   // Spares enemies, and grows with the difficulty.
    bool _playerArea = false;  // Spares the player's side.
    Ref<WeaponSheet> _weapon;
    SoundPath _onTakeDamageSound;
    std::shared_ptr<DamageInfo> _damageInfo;
};
