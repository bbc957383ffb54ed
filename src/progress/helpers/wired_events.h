/*
 * Names one WiredEvent instantiation for each payload that listeners receive: nothing, plain
 * numbers, or a handle to a sheet or runtime object. The names are aliases, not new types, so two
 * with the same payload would be interchangeable.
 */
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/wired_event.h"
#include "progress/economy/ingredient_value.h"
#include "progress/weapons/weapon_types.h"

// Declarations are enough for types passed by handle; IngredientValue travels by value and needs
// its header.
class CharacterSheet;
class RuntimeQuorin;
class RuntimeWeapon;
class WeaponData;
class WeaponSheet;

// The kinds of event that templates wire listeners to.
using WiredEventVoid = WiredEvent<>;
using WiredEventCharacterSheet = WiredEvent<Ref<CharacterSheet>>;
using WiredEventDoubleInt = WiredEvent<int, int>;
using WiredEventIngredientAmount = WiredEvent<IngredientValue>;
using WiredEventIntAmmoType = WiredEvent<int, EAmmoType>;
using WiredEventQuorin = WiredEvent<std::shared_ptr<RuntimeQuorin>>;
using WiredEventRuntimeWeapon = WiredEvent<std::shared_ptr<RuntimeWeapon>>;
using WiredEventScaleVector2 = WiredEvent<float, Vec2>;
using WiredEventWeaponData = WiredEvent<Ref<WeaponData>>;
using WiredEventWeaponSheet = WiredEvent<Ref<WeaponSheet>>;
