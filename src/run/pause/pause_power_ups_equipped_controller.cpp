/*
 * Fills the fixed row of icon slots from the player's power-ups, matching them by index and hiding
 * the slots left over.
 */
#include "run/pause/pause_power_ups_equipped_controller.h"

#include "combat/characters/character_data_controller.h"
#include "enemies/power_ups/power_up_controller.h"
#include "enemies/power_ups/power_up_data.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "run/level/gameplay_scene_initializer.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(PausePowerUpEquiped) { FIELD(_icon); }

REGISTER_TYPE(PausePowerUpsEquippedController) { FIELD(_equippedPowerUps); }

void PausePowerUpEquiped::Setup(const RuntimePowerUp& powerUp) { _icon->SetSprite(powerUp.Data()->Icon()); }

void PausePowerUpsEquippedController::Setup() {
    const auto player = GameplaySceneInitializer::Instance()->PlayerData();
    // With no player data the slots stay as they were.
    if (!player) return;
    const auto& powerUps = player->GetPowerUpController()->EquipedPowerUps();
    for (size_t i = 0; i < _equippedPowerUps.size(); ++i) {
        // With five slots and three power-ups, slots 0 to 2 are shown and 3 and 4 hidden. The slot
        // count bounds the loop, so power-ups beyond it get no icon.
        _equippedPowerUps[i]->Owner().SetActive(i < powerUps.size());
        if (i < powerUps.size()) _equippedPowerUps[i]->Setup(powerUps[i]);
    }
}
