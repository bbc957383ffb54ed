/*
 * Connects the loaded character's evasion ability to the player's input, cooldown and shooting.
 * PerformEvasion blocks _onEvasion once for each use, and the ability's OnEvasionEnd releases it
 * once, so the two must stay paired. Blocking and releasing _onEvasion is passed on to CanShot by
 * the listeners made in OnCreate. Swapping the character or disabling the component interrupts the
 * ability, which ends its open uses and so restores the balance.
 */
#include "enemies/evasions/evasion_controller.h"

#include "combat/characters/character_data_controller.h"
#include "combat/damage/stats_controller.h"
#include "enemies/evasions/evasion_hollox.h"
#include "enemies/evasions/evasion_mirek.h"
#include "enemies/evasions/evasion_ostrak.h"
#include "enemies/evasions/evasion_quillan.h"
#include "enemies/evasions/evasion_torvel.h"
#include "enemies/evasions/evasion_vennick.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflection/describe.h"
#include "progress/characters/character_sheet.h"

REGISTER_TYPE(EvasionController) {
    FIELD(_data);
    FIELD(StartEvasion);
    FIELD(EndEvasionAnimation);
    METHOD(OnLoadCharacter);
    METHOD(PerformEvasion);
}

namespace {

std::shared_ptr<EvasionBase> MakeAbility(ECharacter character, Ref<EvasionController> controller) {
    switch (character) {
        case ECharacter::Torvel:
            return std::make_shared<EvasionTorvel>(controller);
        case ECharacter::Mirek:
            return std::make_shared<EvasionMirek>(controller);
        case ECharacter::Quillan:
            return std::make_shared<EvasionQuillan>(controller);
        case ECharacter::Ostrak:
            return std::make_shared<EvasionOstrak>(controller);
        case ECharacter::Vennick:
            return std::make_shared<EvasionVennick>(controller);
        case ECharacter::Hollox:
            return std::make_shared<EvasionHollox>(controller);
        default:
            // A character without an ability is allowed: PerformEvasion then returns before it
            // raises an event or starts the cooldown.
            return nullptr;
    }
}

}  // namespace

void EvasionController::OnCreate() {
    _onEvasion.OnBlock().Register(Bind(this, [this] { _data->CanShot.Block(this); }));
    _onEvasion.OnRelease().Register(Bind(this, [this] { _data->CanShot.Release(this); }));
    // Looks up _evasion at the moment of death, so one listener serves every ability loaded later.
    _data->Stats()->OnDeath.AddListener(Bind(this, [this] {
        if (_evasion) _evasion->OnCharacterDeath();
    }));
}

// Deactivating the character ends the ability's routines wherever they stand.
void EvasionController::OnDisable() {
    if (_evasion) _evasion->Interrupt();
}

void EvasionController::Update() { _cooldown -= Time::Delta(); }

float EvasionController::Cooldown() const { return _evasionCooldown > 0 ? _cooldown / _evasionCooldown : 0; }

void EvasionController::OnLoadCharacter(Ref<CharacterSheet> character) { SetCharacter(character); }

void EvasionController::SetCharacter(Ref<CharacterSheet> character) {
    // Dismissed while its listener is still attached, so that uses cut off here still release
    // _onEvasion.
    if (_evasion) _evasion->Dismiss();
    _character = character;
    _evasionCooldown = character->EvasionCooldown();
    _evasion = MakeAbility(character->Character(), this);
    if (_evasion) _evasion->OnEvasionEnd.AddListener(Bind(this, &EvasionController::OnAbilityEnded));
}

void EvasionController::PerformEvasion() {
    if (!_data->CanUseSkill.Free() || _cooldown > 0 || !_evasion) return;
    StartEvasion.Invoke();
    _onEvasion.Block(this);
    // The cooldown runs from the start of a use, not its end, so a short one lets the next use
    // begin while this one is under way.
    _cooldown = _evasionCooldown;
    _evasion->Use();
}

void EvasionController::OnAbilityEnded() { _onEvasion.Release(this); }

void EvasionController::DecreaseCoolDown(float amount) {
    Log::Info("Evasion cooldown before the cut: {}", _evasionCooldown);
    // Two cuts of 0.2 take 10 seconds to 8 and then 6.4; an amount of 1 or more gives 0. A wait
    // already running keeps its length, so Cooldown may read above 1 for a while: 8 seconds left
    // against a new full 5 reads 1.6.
    _evasionCooldown *= std::max(1 - amount, 0.f);
    Log::Info("Evasion cooldown after the cut: {}", _evasionCooldown);
}
