/*
 * Ties one character's components together: sheet loads, damage, death, Quorins and revival all
 * pass through here and are handed on to the component concerned. LoadCharacter stores the sheet,
 * announces it and hooks sounds and quest counters to the stats. OnStart later reads that sheet to
 * choose the listeners for the player's side, so a sheet loaded after it gets none of them.
 * ActivateQuorins writes partly to this character's components and partly to the run-wide player
 * stats. Revive pushes the current sheet through the components again, in a set order.
 */
#include "combat/characters/character_data_controller.h"

#include "combat/characters/character_animation_controller.h"
#include "combat/characters/character_movement_controller.h"
#include "combat/characters/target_manager.h"
#include "combat/damage/hit_collider.h"
#include "combat/damage/stats_controller.h"
#include "combat/feedback/blinkers.h"
#include "combat/feedback/damage_effector.h"
#include "combat/weapons/player_runtime_stats.h"
#include "combat/weapons/weapon_graphics_controller.h"
#include "combat/weapons/weapons_controller.h"
#include "enemies/evasions/evasion_controller.h"
#include "enemies/power_ups/clone_controller.h"
#include "enemies/power_ups/decoy.h"
#include "enemies/power_ups/power_up_controller.h"
#include "enemies/power_ups/power_up_data.h"
#include "engine/core/log.h"
#include "engine/core/message_router.h"
#include "engine/reflection/describe.h"
#include "meta/quests/daily_quest_stats.h"
#include "progress/audio/sound.h"
#include "progress/characters/character_sheet.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/save/player_save.h"
#include "run/hud/lifebar_canvas.h"
#include "run/static_event_router.h"

namespace {

// Shared by the protection in the stats and by both flickers, so that what the player sees lasts
// as long as what it stands for.
constexpr float RevivalSeconds = 3;

// A character may be loaded again, and must not then hear everything twice.
template <class... A>
void ListenOnce(WiredEvent<A...>& event, const Action<A...>& listener) {
    // On a first load there is nothing to remove; on a later one this takes out the earlier entry.
    // It relies on two Binds of the same object and method counting as equal.
    event.RemoveListener(listener);
    event.AddListener(listener);
}

std::vector<Vec2> TraitBundleOf(const RuntimeQuorin& quorin) {
    std::vector<Vec2> bundle;
    for (const WeaponTrait& trait : quorin.Data()->WeaponTraits()) {
        // The bundle's size is read before the entry is added, so it is the trait's own index: the
        // first trait asks for amount 0, the second for amount 1. Each entry holds the trait's
        // number in x and its amount in y.
        bundle.emplace_back(static_cast<float>(trait.Trait), quorin.AmountTrait(static_cast<int>(bundle.size())));
    }
    return bundle;
}

}  // namespace

REGISTER_TYPE(CharacterDataController) {
    FIELD(_defaultCharacter);
    FIELD(_stats);
    FIELD(_movement);
    FIELD(_weapons);
    FIELD(_animation);
    FIELD(_weaponGraphics);
    FIELD(_damageEffector);
    FIELD(_powerUps);
    FIELD(_onCharacterLoad);
}

void CharacterDataController::LoadCharacter(Ref<CharacterSheet> sheet) {
    // Stored before the event is raised, so that a listener asking GetCharacterSheet already gets
    // the new sheet.
    _characterSheet = sheet;
    _onCharacterLoad.Invoke(sheet);

    ListenOnce(_stats->OnTakeDamage, Bind(this, &CharacterDataController::PlayDamageSound));
    ListenOnce(_stats->OnDeath, Bind(this, &CharacterDataController::PlayDeathSound));
    // The default sheet, when there is one, decides the side, whatever sheet is being loaded.
    // InformDeath makes the same choice, and the two must agree.
    if ((_defaultCharacter ? _defaultCharacter : sheet)->IsEnemy()) {
        ListenOnce(_stats->OnDeath, Bind(this, &CharacterDataController::InformDeath));
    } else if (!GetComponent<Decoy>()) {
        // Damage to a decoy is not damage to the player and must not spoil the quest for a mission
        // without any.
        ListenOnce(_stats->OnTakeDamage, Bind(this, &CharacterDataController::InformTakenDamage));
    }
}

void CharacterDataController::ChangeSheet(Ref<CharacterSheet> sheet) {
    _defaultCharacter = sheet;
    _characterSheet = sheet;
}

void CharacterDataController::OnStart() {
    if (_animation) _spriteBlinker = _animation->GetComponentInChildren<SpriteBlinker>();
    _lifebarCanvas = GetComponentInChildren<LifebarCanvas>();
    _stats->OnTakeAnyDamage().Register(Bind(this, &CharacterDataController::AnimateDamage));
    // The getter adds the component when it is missing, so a character that starts without
    // power-ups gets none here.
    for (const auto& powerUp : _powerUps) GetPowerUpController()->ActivatePowerUp(powerUp);

    // Enemies, and characters that have no sheet yet, stop here: the lifebar's fade, the portal
    // trips and the loot concern the player's side only.
    if (!_characterSheet || !_characterSheet->IsPlayer()) return;
    _stats->OnDeath.AddListener(Bind(this, &CharacterDataController::FadeLifebar));
    AddHandler(Bind(this, &CharacterDataController::EnterPortal));
    AddHandler(Bind(this, &CharacterDataController::ExitPortal));
    // Clones and decoys are on the player's side too, but the Quorins must earn each pickup only once.
    if (!GetComponent<CloneController>() && !GetComponent<Decoy>()) {
        StaticEventRouter::OnCollectLootCurrency().Register(Bind(this, &CharacterDataController::OnCollectLootCurrency));
    }
}

void CharacterDataController::OnDestroy() {
    // The router is static and outlives the character, so a listener left behind would call into a
    // destroyed object. This also runs for characters that never registered.
    StaticEventRouter::OnCollectLootCurrency().Unregister(Bind(this, &CharacterDataController::OnCollectLootCurrency));
}

Ref<PowerUpController> CharacterDataController::GetPowerUpController() {
    // A component that is already on the character is preferred to a new one, and the result is
    // kept, so later calls skip the search.
    if (!_powerUpController) _powerUpController = GetComponent<PowerUpController>();
    if (!_powerUpController) _powerUpController = Owner().AddComponent<PowerUpController>();
    return _powerUpController;
}

void CharacterDataController::BlockCharacter(const RequestKey& key) {
    // Hazard damage, ammo use and moving the aim have semaphores of their own, which stay as they
    // are: a blocked character can still turn its aim. Pushes also go on moving it, since CanMove
    // only stops the walk.
    for (Semaphore* permission : {&CanUseSkill, &CanMove, &CanShot, &CanTakeDamage}) permission->Block(key);
}

void CharacterDataController::ReleaseCharacter(const RequestKey& key) {
    for (Semaphore* permission : {&CanUseSkill, &CanMove, &CanShot, &CanTakeDamage}) permission->Release(key);
}

void CharacterDataController::ActivateQuorins() {
    if (_stats->IsEnemy()) return;
    PlayerRuntimeStats& run = GlobalStatsManager::PlayerStats();
    // ActivateQuorin appends to this list and to the bonus traits, so both are emptied first;
    // otherwise a second call would leave every entry in them twice.
    _stats->HealDamageDealtQuorins().clear();
    run.TemporaryBonusTraits.clear();
    for (const auto& quorin : run.EquipedQuorins) {
        if (quorin) ActivateQuorin(quorin);
    }
}

void CharacterDataController::ActivateQuorin(const std::shared_ptr<RuntimeQuorin>& quorin) {
    PlayerRuntimeStats& run = GlobalStatsManager::PlayerStats();
    const QuorinData& data = *quorin->Data();
    Log::Info("{}", data.QuorinName());
    switch (data.GetType()) {
        case QuorinType::Health: _stats->IncreaseMaxHealth(quorin->Amount()); break;
        case QuorinType::CoolDown: GetComponent<EvasionController>()->DecreaseCoolDown(quorin->Amount()); break;
        case QuorinType::ImproveWeaponTrait: _weapons->SetBonusStats(*quorin); break;
        case QuorinType::SkillTriggeredAmmo:
            // Assigned, not added: with two Quorins of this type the later one's amount stands.
            // The weapon traits below are appended instead, so each such Quorin keeps its own
            // bundle.
            run.BonusAmmo = quorin->Amount();
            _weapons->ActivateSkillTriggeredAmmoQuorin();
            break;
        case QuorinType::SkillTriggeredWeaponTrait:
            run.BonusWeaponTraitDuration = data.AuxField();
            run.TemporaryBonusTraits.push_back(TraitBundleOf(*quorin));
            _weapons->ActivateSkillTriggeredWeaponTraitBonusQuorin();
            break;
        case QuorinType::HealDamageDealt: _stats->HealDamageDealtQuorins().push_back(quorin); break;
        case QuorinType::SlowEnemyBullets: break;  // The AI system applies it.
        // Multiplies the speed in use, so 6 with an amount of 0.1 becomes 6.6. OnLoadCharacter
        // sets the speed afresh from the sheet, so this has to come after it.
        case QuorinType::MovementSpeed: _movement->IncreaseBaseSpeed(quorin->Amount()); break;
        case QuorinType::CriticalTriggeredAmmo:
            run.AmmoFromCritical = quorin->Amount();
            run.RecoveryAmmoChance = data.AuxField();
            _weapons->ActivateGetAmmoFromCriticalQuorin();
            break;
    }
}

void CharacterDataController::Revive() {
    if (_lifebarCanvas) _lifebarCanvas->Revive();
    _animation->Revive(_characterSheet);
    _stats->Revive(RevivalSeconds, _characterSheet);
    _weapons->ReviveAndChangeCharacter(_characterSheet);
    _movement->OnLoadCharacter(_characterSheet);
    if (const auto hurtbox = GetComponentInChildren<HitCollider>()) hurtbox->SetCollision(_characterSheet);
    if (const auto aim = GetComponentInChildren<TargetManager>()) aim->OnLoadCharacter(_characterSheet);
    // Uses the field and not the getter, which would add a controller to a character that has
    // none.
    if (_powerUpController) _powerUpController->Revive();

    // The body and the held weapon have separate renderers, and each needs its own flicker.
    _animation->StartInvincibilityAnimation(_animation->GetSpriteRenderer(), RevivalSeconds);
    _animation->StartInvincibilityAnimation(_weaponGraphics->GetSpriteRenderer(), RevivalSeconds);
    if (_spriteBlinker) _spriteBlinker->StopBlinkNow();
    // Comes after the stats are revived, so that the bar jumps to the restored health and not to
    // that of the dead character.
    if (_lifebarCanvas) _lifebarCanvas->SetPercentageImediate(_stats->HealthPercentage());
}

void CharacterDataController::AnimateDamage(const VisualDamageInfo& info) {
    if (_damageEffector) _damageEffector->AnimateDamage(_stats, info);
}

void CharacterDataController::PlayDamageSound(float) {
    StringSoundExtension::Play(_characterSheet->DamageSound(), Ref<SceneObject>(Owner()));
}

void CharacterDataController::PlayDeathSound() {
    // Takes the place of death and not the object, unlike the damage sound, so the sound does not
    // hang on the dying character.
    StringSoundExtension::Play(_characterSheet->DeathSound(), Owner().Position());
}

void CharacterDataController::FadeLifebar() {
    if (!_lifebarCanvas) return;
    _lifebarCanvas->PlayDeathAnimation(_characterSheet->HealthBarDeathWait(), _characterSheet->HealthBarFade());
}

void CharacterDataController::EnterPortal(const MessageTypes::PlayerEnteredPortal&) {
    if (_lifebarCanvas) _lifebarCanvas->PlayEnterPortalAnimation();
}

void CharacterDataController::ExitPortal(const MessageTypes::OnFinishedSectionCameraTransition&) {
    if (_lifebarCanvas) _lifebarCanvas->PlayExitPortalAnimation();
}

void CharacterDataController::InformDeath() {
    if (!DailyQuestStats::IsUnlocked()) return;
    DailyQuestStats& quests = GlobalStatsManager::GetPlayerSave().GetDailyQuestStats();
    // The same preference as in LoadCharacter, so an enemy that has a default sheet is counted as
    // that one even while it uses another.
    const CharacterSheet& sheet = *(_defaultCharacter ? _defaultCharacter : _characterSheet);
    if (sheet.Character() == ECharacter::Fendrel) quests.FendrelKilled().PlusOne();
    if (sheet.Character() == ECharacter::Grebble) quests.GrebblesKilled().PlusOne();
    // The checks are independent: a Grebble that carries the daily boss's name raises both
    // counters.
    if (sheet.NameTag() == quests.DailyBossName()) quests.DefeatedDailyBoss().PlusOne();
}

void CharacterDataController::InformTakenDamage(float amount) {
    // Written as a negation so that NaN is turned away along with zero and negative amounts.
    if (!(amount > 0)) return;
    DailyQuestStats& quests = GlobalStatsManager::GetPlayerSave().GetDailyQuestStats();
    quests.SetTookDamage(true);
    quests.CompletedMissionWithoutTakingDamage().SetValue(0);
}

void CharacterDataController::OnCollectLootCurrency(const MessageTypes::CollectLootCurrency& message) {
    if (message.currencyType != ECurrencyType::Allegiance) return;
    for (const auto& quorin : GlobalStatsManager::PlayerStats().EquipedQuorins) {
        // Each worn Quorin gains the full amount, not a share: a pickup of 10 with three worn
        // gives 10 to each. Empty slots are skipped.
        if (quorin) quorin->GainXp(static_cast<float>(message.amount));
    }
}
