/*
 * Keeps the list of weapons that a character carries, knows which one is in hand, and counts the
 * rounds for each slot. Loading fills the list from the run's loadout or an enemy's sheet, warms
 * the projectile pools, and then hands over to the graphics. For the player, the slot in hand and
 * the rounds live in the shared PlayerRuntimeStats, so the list and that record must keep the same
 * slot order, empty slots included. Enemies and clones use slot 0 and count no rounds. A change of
 * weapon sets the index first, because the events and messages that follow look up the weapon in
 * hand.
 */
#include "combat/weapons/weapons_controller.h"

#include "combat/characters/character_data_controller.h"
#include "combat/characters/character_movement_controller.h"
#include "combat/characters/target_manager.h"
#include "combat/damage/stats_controller.h"
#include "combat/projectiles/projectiles_manager.h"
#include "combat/weapons/player_runtime_stats.h"
#include "combat/weapons/weapon_graphics_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/message_router.h"
#include "engine/graphics/line_renderer.h"
#include "engine/reflection/describe.h"
#include "engine/ui/canvas.h"
#include "progress/characters/character_sheet.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_data.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/messages.h"

namespace {
constexpr float SmallestPool = 10;
constexpr int EnemyPoolFactor = 3;  // Enemies come in numbers, and share their pools.
}  // namespace

REGISTER_TYPE(WeaponsController) {
    FIELD(_targetManager);
    FIELD(_characterMovementController);
    FIELD(_data);
    FIELD(_customShotOrigin);
    FIELD(_animator);
    FIELD(_precisionAim);
    FIELD(_precisionAimCenter);
    FIELD(_precisionAimPoint);
    FIELD(_ammoRegenVfxTemplate);
    FIELD(_switchWeaponSoundPath);
    FIELD(_temporarilyWeaponTraitBonusVfxTemplate);
    FIELD(_pressingShot);
    FIELD(_onlyShotOnValidTargets);
    FIELD(_onSetTarget);
    FIELD(_onShot);
    FIELD(_onShotIntensity);
    FIELD(_onChangeWeaponData);
    FIELD(_useWeaponRange);
    FIELD(_useAttackTellEffect);
    FIELD(_tellEffect);
    METHOD(OnLoadCharacter);
    METHOD(SetTarget);
    METHOD(PressShot);
    METHOD(ReleaseShot);
    METHOD(SwapWeapon);
    METHOD(FireChargeShot);
}

void WeaponsController::OnCreate() {
    _weaponGraphicsController = GetComponentInChildren<WeaponGraphicsController>();
    if (!_customShotOrigin) _customShotOrigin = Owner();

    AddHandler(Bind(this, [this](const MessageTypes::OnGameEnd&) {
        EndChargeEffects();
        ResetBonusStats();
    }));
    // The handler does not look at the message, so the one that AnnounceWeapon raises after a load
    // or a change of total ammunition ends the charge effects as well.
    AddHandler(Bind(this, [this](const MessageTypes::ChangeEquippedWeapon&) { EndChargeEffects(); }));
    _data->Stats()->OnDeath.AddListener(Bind(this, &WeaponsController::OnOwnerDeath));
}

void WeaponsController::OnDestroy() {
    EndChargeEffects();
    StopBeam();
    // However the run was left, its bonuses must not stay in the save's records.
    if (UsesLoadout()) ResetBonusStats();
}

void WeaponsController::OnOwnerDeath() {
    // Volleys of a multishot wait in routines, so these must stop first or they would still fire
    // after death.
    StopAllRoutines();
    ShowTell(false);
    CancelCharge();
    EndCasting();
    ResetBonusStats();
}

void WeaponsController::Update() {
    if (_targetManager) _aimDirection = ToVec2(_targetManager->TargetDirection());
    UpdateShotDelay(_automaticDelay);
    UpdateShotDelay(_beamDelay);
    UpdateTell();
    // The delays above run for enemies too, since their shots are paced by the same timers. Only
    // the attack itself is left to their AI.
    if (_isEnemy || !_loadedCharacter) return;
    // Runs before the attack, so a bonus that has just run out no longer counts for a shot begun
    // in the same frame.
    AgeTemporaryBonus();
    UpdateAttack();
}

void WeaponsController::LateUpdate() {
    if (!_isEnemy && _loadedCharacter) UpdatePrecisionShot();
}

void WeaponsController::OnLoadCharacter(Ref<CharacterSheet> sheet) {
    _character = sheet;
    // Must be set before the weapons are loaded: UsesLoadout and ProjectileOf both read it.
    _isEnemy = sheet->IsEnemy();
    _precisionShotActive = false;

    // A clone is loaded again when it revives, and keeps the weapon that it was given.
    if (!_isClone) {
        _equipedWeapons.clear();
        _isEnemy ? AddEnemyWeapons(*sheet) : LoadLoadout();
        // Needs a weapon in hand. An enemy whose sheet lists none leaves the list empty, and the
        // lookup throws.
        _onChangeWeaponData.Invoke(CurrentWeaponData());
        WarmProjectilePools();
    }
    _loadedCharacter = true;
    if (_weaponGraphicsController) _weaponGraphicsController->OnLoadWeapons(*this, sheet);
}

// Loads the loadout afresh for the new character, so each slot gets its total ammunition again and
// the first weapon found is back in hand. Does nothing for enemies and clones.
void WeaponsController::ReviveAndChangeCharacter(Ref<CharacterSheet> sheet) {
    if (!UsesLoadout()) return;
    _character = sheet;
    LoadLoadout();
    WarmProjectilePools();
    _weaponGraphicsController->EquipWeapon(CurrentWeaponData(), sheet);
}

// Appends without clearing, so a caller that wants only the sheet's weapons empties the list
// first, as OnLoadCharacter does.
void WeaponsController::AddEnemyWeapons(const CharacterSheet& sheet) {
    _isEnemy = true;
    for (const auto& weapon : sheet.StartEquipedWeapons()) {
        _equipedWeapons.push_back(std::make_shared<RuntimeWeapon>(weapon, ECharacterType::enemy));
    }
}

void WeaponsController::LoadLoadout() {
    PlayerRuntimeStats& run = GlobalStatsManager::PlayerStats();
    // -1 means that no weapon has been found yet. The first slot that holds one replaces it, so
    // slots of empty, rifle, pistol give index 1. At least one slot must be filled, or the index
    // stays at -1 and looking up the weapon in hand throws.
    run.EquipedWeaponIndex = -1;
    _equipedWeapons.clear();
    for (int slot = 0; slot < std::ssize(run.EquipedWeapons); ++slot) {
        // An empty slot is stored as null and not skipped, so that positions here match those in
        // the run's record.
        _equipedWeapons.push_back(GlobalStatsManager::GetWeapon(run.EquipedWeapons[slot]));
        if (_equipedWeapons.back() && run.EquipedWeaponIndex < 0) run.EquipedWeaponIndex = slot;
        FillSlot(slot);
    }

    const auto canvas = GetComponentInChildren<Canvas>();
    _canvasTransform = canvas ? canvas->Owner() : Owner();
    // Has to wait for the end of the loop, because it reads the index that the loop chooses.
    UpdateAmmo();
    AnnounceWeapon();
}

// Sets a slot's rounds from its weapon's total, or 0 for an empty slot. Takes the slot as an
// argument because LoadLoadout calls it while the index may still be -1.
void WeaponsController::FillSlot(int slot) {
    if (!UsesLoadout()) return;
    const auto& weapon = _equipedWeapons.at(slot);
    GlobalStatsManager::PlayerStats().SetAmmos(slot, weapon ? ToInt(weapon->GetStatValue(EWeaponTrait::TotalAmmo)) : 0);
}

void WeaponsController::WarmProjectilePools() {
    for (const auto& weapon : _equipedWeapons) {
        // Beams are instantiated one by one in ShotBeam and take nothing from a pool.
        if (!weapon || weapon->Sheet()->FireMode() == EWeaponFireMode::Beam) continue;
        const float perShot =
            weapon->GetStatValue(EWeaponTrait::BurstSize) * weapon->GetStatValue(EWeaponTrait::ShotAmount);
        // A burst of 3 with 2 pellets a shot makes 6, which is raised to 10, or 30 for an enemy. A
        // burst of 4 with 5 pellets makes 20, or 60 for an enemy.
        const int count = ToInt(std::max(perShot, SmallestPool)) * (_isEnemy ? EnemyPoolFactor : 1);
        ProjectilesManager::Instance()->InitializePool(ProjectileOf(*weapon->Sheet()), count);
    }
}

void WeaponsController::EquipWeapon(int slot) {
    if (UsesLoadout()) {
        // With two slots, 5 becomes 1 and -1 becomes 0. An empty slot is not skipped here and
        // makes the lookups below throw, so the caller must pick a filled one, as SwapWeapon does.
        GlobalStatsManager::PlayerStats().EquipedWeaponIndex =
            Clamp(slot, 0, static_cast<int>(_equipedWeapons.size()) - 1);
    }
    // Beams carry the damage and interval of the weapon that started them, so they must not
    // outlast it.
    StopBeam();
    _onChangeWeaponData.Invoke(CurrentWeaponData());
    UpdateAmmo();
    ShowEquippedWeapon();
    AnnounceWeapon();
    AnnounceShotCountReset();
}

void WeaponsController::EquipWeapon(Ref<WeaponSheet> sheet) {
    StopBeam();
    // A clone's index is always 0, so a list of one puts this weapon in hand. The record is new,
    // which keeps a clone's bonuses out of the player's own.
    _equipedWeapons = {std::make_shared<RuntimeWeapon>(sheet, ECharacterType::player)};
    ShowEquippedWeapon();
    AnnounceShotCountReset();
}

void WeaponsController::SwapWeapon() {
    if (!UsesLoadout()) return;
    const int slots = static_cast<int>(_equipedWeapons.size());
    // The last step comes back to the slot in hand. From slot 2 of 3 the order is 0, 1, 2, so a
    // lone weapon is equipped again, with the sound.
    for (int step = 1; step <= slots; ++step) {
        const int slot = (CurrentWeaponIndex() + step) % slots;
        if (!_equipedWeapons[slot]) continue;
        Audio::Play(_switchWeaponSoundPath);
        return EquipWeapon(slot);
    }
}

void WeaponsController::ShowEquippedWeapon() {
    const auto data = CurrentWeaponData();
    // A weapon without an animator controller of its own leaves the previous one in place.
    if (_animator && data->GetAnimatorController()) _animator->SetController(data->GetAnimatorController());
    _weaponGraphicsController->EquipWeapon(data, _character);
}

void WeaponsController::AnnounceWeapon() {
    if (!UsesLoadout()) return;
    RaiseMessage(
        MessageTypes::ChangeEquippedWeapon{CurrentWeaponSheet(), GlobalStatsManager::PlayerStats().CurrentAmmo});
}

void WeaponsController::AnnounceShotCountReset() {
    RaiseMessage(MessageTypes::OnResetShotCount{Owner().Id(), CurrentWeaponSheet()->FireMode()});
}

int WeaponsController::CurrentWeaponIndex() const {
    return UsesLoadout() ? GlobalStatsManager::PlayerStats().EquipedWeaponIndex : 0;
}

// Throws std::out_of_range for an index outside the list and std::logic_error for an empty slot;
// the first derives from the second, so one handler catches both. The reference points into the
// list and dies when the list is refilled, so copy the pointer to keep the weapon longer.
const std::shared_ptr<RuntimeWeapon>& WeaponsController::CurrentWeapon() const {
    const auto& weapon = _equipedWeapons.at(CurrentWeaponIndex());
    if (!weapon) throw std::logic_error("the slot in hand holds no weapon");
    return weapon;
}

Ref<WeaponSheet> WeaponsController::CurrentWeaponSheet() const { return CurrentWeapon()->Sheet(); }

Ref<WeaponData> WeaponsController::CurrentWeaponData() const { return CurrentWeaponSheet()->GetWeaponData(); }

float WeaponsController::CurrentWeaponRange() const { return CurrentWeaponSheet()->ShootingRange(); }

float WeaponsController::Trait(EWeaponTrait trait) const { return CurrentWeapon()->GetStatValue(trait); }

bool WeaponsController::HasAmmo() const {
    return !UsesLoadout() || GlobalStatsManager::PlayerStats().CurrentAmmo.at(CurrentWeaponIndex()) > 0;
}

// A slot whose maximum is 0 is never dry: 0 of 30 rounds is dry, 0 of 0 is not.
bool WeaponsController::IsDry() const {
    return !HasAmmo() && GlobalStatsManager::PlayerStats().MaxAmmo().at(CurrentWeaponIndex()) != 0;
}

// Takes one round for each call, however many pellets flew: FireVolley calls it once a volley, and
// each beam calls it through its own event.
void WeaponsController::SpendAmmo() {
    if (!UsesLoadout() || !_data->UseAmmo.Free() || CurrentWeaponSheet()->WeaponType() == EWeaponType::sidearm) return;
    int& rounds = GlobalStatsManager::PlayerStats().CurrentAmmo.at(CurrentWeaponIndex());
    rounds = std::max(0, rounds - 1);
    UpdateAmmo();
}

void WeaponsController::UpdateAmmo() {
    if (!UsesLoadout()) return;
    const PlayerRuntimeStats& run = GlobalStatsManager::PlayerStats();
    const int slot = CurrentWeaponIndex();
    RaiseMessage(MessageTypes::UpdateCurrentAmmo{run.CurrentAmmo.at(slot), run.MaxAmmo().at(slot)});
}

void WeaponsController::GetAmmo(float fraction, EAmmoType ammoType) {
    if (!UsesLoadout()) return;
    PlayerRuntimeStats& run = GlobalStatsManager::PlayerStats();
    for (size_t slot = 0; slot < _equipedWeapons.size(); ++slot) {
        if (!_equipedWeapons[slot] || _equipedWeapons[slot]->Sheet()->AmmoType() != ammoType) continue;
        const int max = run.MaxAmmo().at(slot);
        int& rounds = run.CurrentAmmo.at(slot);
        // The fraction is of the maximum, not of what is missing. With a maximum of 30 and a
        // fraction of 0.5, 10 rounds become 25, and 20 become 30, not 35.
        rounds = Clamp(ToInt(max * fraction + rounds), 0, max);
    }
    // Weapons that are not in hand are refilled too, but the message reports only the one in hand.
    UpdateAmmo();
}
