#pragma once

#include <array>
#include <memory>
#include <vector>

#include "combat/damage/element.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "progress/economy/economy_types.h"
#include "progress/helpers/zephon_constants.h"
#include "progress/weapons/weapon_types.h"
#include "shell/menu/menu_screen.h"

class CharacterDataController;
class CharacterSheet;
class InteractionBehaviour;
class PowerUpData;
class ProjectileBase;
class QuorinData;
class RuntimeQuorin;
class RuntimeWeapon;
class SceneObject;
class Sprite;
class StageData;
class WeaponSheet;

// The messages that the components of a scene send each other through its message router. Each is a small value that
// every handler receives before the raise returns.
namespace MessageTypes {

// Interaction, level and run.

struct ObjectReadyToInteract {};
struct ObjectUnreadyToInteract {};

// A section has placed its chests.
struct InteractablesInstantiated {
    std::vector<Ref<InteractionBehaviour>> interactionBehaviours;
};

// A section has placed its enemies.
struct FinishedSpawningEnemies {
    std::vector<Ref<CharacterDataController>> enemies;
};

// The current section has no enemy left.
struct CurrentStageEnemiesDefeated {};
// The last section is done, and with it the run.
struct AllEnemiesDefeated {};
struct PlayerEnteredPortal {};

struct ChangedSectionIndex {
    int currentIndex = 0;
};

struct StartSectionCameraTransition {};
// The player has arrived in the next section.
struct OnFinishedSectionCameraTransition {};
// The run was won or quit.
struct OnGameEnd {};
struct OnGameRevive {};

struct GameEndCountdown {
    int time = 0;
};

struct CutsceneStart {};
struct CutsceneEnd {};

// Combat. A `hash` tells shooters apart: it is the id of the shooter's scene object.

struct OnScreenShake {
    float intensity = 0;
    float decaySpeed = 0;
};

// An enemy or a destructible was hit and lives.
struct EnemyTookDamage {
    float amount = 0;
    EElement element = EElement::Air;
    bool isCritical = false;
    bool isCharacter = false;
};

struct EnemyDeath {
    bool isCharacter = false;
    Ref<SceneObject> deadCharacter;
};

struct ChangeEquippedWeapon {
    Ref<WeaponSheet> weaponSheet;
    std::array<int, ZephonConstants::loadoutSize> currentAmmo{};  // By slot, at the time of the message.
};

// Of the weapon in the player's hand.
struct UpdateCurrentAmmo {
    int current = 0;
    int max = 0;
};

struct OnFireProjectile {
    ObjectId hash;
    EWeaponFireMode fireMode = EWeaponFireMode::Automatic;
};

struct OnFireBeam {
    ObjectId hash;
    std::vector<Ref<ProjectileBase>> currentBeams;
    EWeaponFireMode fireMode = EWeaponFireMode::Automatic;
};

struct OnCreateProjectile {
    ObjectId hash;
    Ref<ProjectileBase> projectile;
    EWeaponFireMode fireMode = EWeaponFireMode::Automatic;
};

struct OnResetShotCount {
    ObjectId hash;
    EWeaponFireMode fireMode = EWeaponFireMode::Automatic;
};

struct OnExplosionPowerUpActivated {
    Ref<PowerUpData> powerUpData;
};

struct OnVampirismPowerUpActivated {
    Ref<PowerUpData> powerUpData;
};

// The menu.

struct ChangeScreen {
    EMenuScreen from = EMenuScreen::main;
    EMenuScreen to = EMenuScreen::main;
};

struct StageSelected {
    Ref<StageData> stageData;
};

struct CharacterSelected {
    Ref<CharacterSheet> characterSheet;
};

struct LoadoutWeaponSelected {
    std::shared_ptr<RuntimeWeapon> selectedWeapon;
};

struct LoadoutWeaponEquiped {
    std::shared_ptr<RuntimeWeapon> selectedWeapon;
};

struct LoadoutQuorinSelected {
    std::shared_ptr<RuntimeQuorin> runtimeQuorin;
};

struct LoadoutQuorinEquiped {
    std::shared_ptr<RuntimeQuorin> runtimeQuorin;
};

struct GundexWeaponSelected {
    std::shared_ptr<RuntimeWeapon> selectedWeapon;
};

struct GundexQuorinSelected {
    std::shared_ptr<RuntimeQuorin> selectedQuorin;
};

struct LanguageChange {};
struct OnJoystickChange {};

// Loot that was picked up. These travel on the slots of StaticEventRouter, not through the scene's router.

struct CollectLootIngredient {
    ERarity rarity = ERarity::common;
    int amount = 0;
    Ref<Sprite> icon;
};

struct CollectLootCurrency {
    ECurrencyType currencyType = ECurrencyType::SoftCurrency;
    int amount = 0;
    Ref<Sprite> icon;
};

struct CollectLootRecipe {
    Ref<WeaponSheet> weapon;
    Ref<Sprite> icon;
};

struct CollectLootAmmo {
    EAmmoType ammoType = EAmmoType::light;
    float amount = 0;
    Ref<Sprite> icon;
};

struct CollectLootMedkit {};

struct CollectLootQuorin {
    Ref<QuorinData> quorin;
};

struct CollectLootVampirismHealth {
    Ref<PowerUpData> powerUp;
};

}  // namespace MessageTypes
