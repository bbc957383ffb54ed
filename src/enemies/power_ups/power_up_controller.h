#pragma once

#include <vector>

#include "enemies/power_ups/runtime_power_up.h"
#include "engine/scene/component.h"

class CharacterDataController;
class CloneController;
class InvincibilityController;
class OrbsController;

// The power-ups that the player has taken in this run. It applies each one to the weapons, the stats, the evasion or
// the enemies, or makes the companion that it stands for. The character's hub adds it on first use.
class PowerUpController : public Component {
public:
    static void Describe(TypeInfo<PowerUpController>& type);

    // Takes and applies a power-up, and counts it in the save. Nothing happens for an empty one.
    void ActivatePowerUp(Ref<PowerUpData> powerUp);
    // In the order of taking.
    const std::vector<RuntimePowerUp>& EquipedPowerUps() const { return _equipedPowerUps; }
    int GetPowerUpStackById(int id) const;
    bool HasAnyShieldActive() const;
    // Applies again what a revive has taken from the character.
    void Revive();

private:
    void OnCreate() override;
    void EquipPowerUp(Ref<PowerUpData> powerUp);
    void CreateClone(const PowerUpData& powerUp);
    void AddShield(Ref<PowerUpData> powerUp);
    void AddSkillTriggeredTraits(const PowerUpData& powerUp);
    void ArmDecoy(const PowerUpData& powerUp);
    void CreateDecoy();
    void CreateOrbs(Ref<PowerUpData> powerUp);

    Ref<CharacterDataController> _data;
    std::vector<RuntimePowerUp> _equipedPowerUps;
    Ref<OrbsController> _orbsController;
    Ref<CloneController> _clone;
    Ref<InvincibilityController> _invincibility;
    Ref<SceneObject> _decoy;
    bool _canSpawnDecoy = false;
};
