#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "progress/characters/character_types.h"
#include "progress/helpers/zephon_constants.h"

class PlayerSave;
class RuntimeQuorin;
class WeaponSheet;

// The part of the player's run that outlives the character object, as it must across a revive. There is one, held by
// GlobalStatsManager. The lists and arrays are indexed by loadout slot.
class PlayerRuntimeStats {
public:
    using Slots = std::array<int, ZephonConstants::loadoutSize>;

    // Equips the weapons and Quorins that the save has chosen for a character.
    void TakeLoadout(const PlayerSave& save, ECharacter character);
    // For the start of a run: nothing that the last one's Quorins and power-ups granted may carry over.
    void ClearBonuses() { BonusAmmo = AmmoFromCritical = RecoveryAmmoChance = BonusWeaponTraitDuration = 0; }

    const Slots& MaxAmmo() const { return _maxAmmo; }
    // Sets the slot's maximum and refills it.
    void SetAmmos(int slot, int value) {
        _maxAmmo.at(slot) = value;
        CurrentAmmo.at(slot) = std::max(0, value);
    }

    float Health = 0;
    float MaxHealth = 0;
    float BonusAmmo = 0;           // The fraction of each slot that an evasion gives back.
    float AmmoFromCritical = 0;    // The fraction that a critical hit gives back...
    float RecoveryAmmoChance = 0;  // ...with this chance.
    float BonusWeaponTraitDuration = 0;
    Slots CurrentAmmo{};
    int EquipedWeaponIndex = 2;
    std::vector<Ref<WeaponSheet>> EquipedWeapons;  // An empty slot holds an empty entry.
    std::vector<std::shared_ptr<RuntimeQuorin>> EquipedQuorins;
    std::vector<std::vector<Vec2>> TemporaryBonusTraits;  // Granted by an evasion: x is the trait, y the fraction.

private:
    Slots _maxAmmo{};
};
