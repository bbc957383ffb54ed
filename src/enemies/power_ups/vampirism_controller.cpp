/*
 * Ties a power-up to the death of the character it sits on: SetupPowerUp stores the data and
 * listens for the death, and the listener then asks LootSystem for the drop.
 */
#include "enemies/power_ups/vampirism_controller.h"

#include "combat/characters/character_data_controller.h"
#include "run/loot/loot_drop_behaviour.h"
#include "run/loot/loot_system.h"
#include "combat/damage/stats_controller.h"
#include "enemies/power_ups/power_up_data.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(VampirismController) {}

void VampirismController::SetupPowerUp(Ref<PowerUpData> powerUp) {
    _powerUpData = powerUp;
    _data = GetComponent<CharacterDataController>();
    _data->Stats()->OnDeath.AddListener(Bind(this, &VampirismController::OnEnemyDead));
}

void VampirismController::OnEnemyDead() {
    // A character without a LootDropBehaviour drops nothing here.
    if (const auto holder = GetComponent<LootDropBehaviour>()) LootSystem::Instance()->Drop(holder, _powerUpData);
}
