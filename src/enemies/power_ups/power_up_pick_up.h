#pragma once

#include <vector>

#include "enemies/power_ups/runtime_power_up.h"
#include "engine/scene/component.h"

// The prize of a dungeon floor. Using it deals offers from the run's pools, stops the player and opens the choice.
class PowerUpPickUp : public Component {
public:
    // The offers of one deal, and so the cards of the choice.
    static constexpr int POWERUP_SELECTION_COUNT = 3;

    static void Describe(TypeInfo<PowerUpPickUp>& type);

    // Wired to the pickup's interaction. The pickup is used up even when there is nothing left to offer.
    void ActivatePowerUp();
    // Empty when the tier's pool has run dry.
    Ref<PowerUpData> GetRandomPowerUp(int tier) const;

private:
    void DealRandomOffers();
    void Deal(int tier, int count);

    bool _isDebug = false;  // Offers _powerUpDataDebug and leaves the pools alone.
    std::vector<Ref<PowerUpData>> _powerUpDataDebug;
    bool _mixTiers = false;  // One offer of _tierA and two of _tierB, in place of three of _tier.
    int _tier = 0;
    int _tierA = 0;
    int _tierB = 0;
    bool _canSelectTwice = false;
    std::vector<RuntimePowerUp> _powerUpDatasInUse;
};
