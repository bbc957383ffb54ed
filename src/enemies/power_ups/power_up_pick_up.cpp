/*
 * Turns a touched pickup into a choice of power-ups. ActivatePowerUp fills the offer list anew,
 * either from the debug list or by drawing tier by tier from LevelManager, then blocks the player,
 * hands the list to the pop-up and destroys the pickup's own object.
 */
#include "enemies/power_ups/power_up_pick_up.h"

#include "combat/characters/character_data_controller.h"
#include "enemies/power_ups/power_up_data.h"
#include "engine/reflection/describe.h"
#include "run/level/gameplay_scene_initializer.h"
#include "run/level/level_manager.h"
#include "run/power_ups/power_up_selection_pop_up.h"

REGISTER_TYPE(PowerUpPickUp) {
    FIELD(_isDebug);
    FIELD(_powerUpDataDebug);
    FIELD(_mixTiers);
    FIELD(_tier);
    FIELD(_tierA);
    FIELD(_tierB);
    FIELD(_canSelectTwice);
    METHOD(ActivatePowerUp);
}

void PowerUpPickUp::ActivatePowerUp() {
    _powerUpDatasInUse.clear();
    if (_isDebug) {
        for (const Ref<PowerUpData>& powerUp : _powerUpDataDebug) _powerUpDatasInUse.emplace_back(powerUp);
    } else {
        DealRandomOffers();
    }
    // With no offers the player is not blocked either, since no choice would open for them.
    if (!_powerUpDatasInUse.empty()) {
        GameplaySceneInitializer::Instance()->PlayerData()->BlockCharacter(PowerUpSelectionPopUp::BlockKey);
        PowerUpSelectionPopUp::Instance()->Open(_powerUpDatasInUse, _canSelectTwice);
    }
    Destroy(Owner());
}

Ref<PowerUpData> PowerUpPickUp::GetRandomPowerUp(int tier) const {
    return LevelManager::Instance()->GetRandomPowerUp(tier);
}

void PowerUpPickUp::DealRandomOffers() {
    // The pools are randomized before the first draw of this deal.
    LevelManager::Instance()->RandomizePowerUps();
    LevelManager::Instance()->SetArrowToPortal();
    if (_mixTiers) {
        // One and two add up to POWERUP_SELECTION_COUNT, so a mixed deal is as large as a plain
        // one.
        Deal(_tierA, 1);
        Deal(_tierB, 2);
    } else {
        Deal(_tier, POWERUP_SELECTION_COUNT);
    }
}

void PowerUpPickUp::Deal(int tier, int count) {
    for (int dealt = 0; dealt < count; ++dealt) {
        // An empty draw is left out, so a tier with two power-ups left can give two offers instead
        // of three.
        if (const Ref<PowerUpData> powerUp = GetRandomPowerUp(tier)) _powerUpDatasInUse.emplace_back(powerUp);
    }
}
