#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "events/semaphores/semaphore.h"
#include "progress/helpers/wired_events.h"
#include "run/messages.h"

class CharacterAnimationController;
class CharacterMovementController;
class CharacterSheet;
class DamageEffector;
class LifebarCanvas;
class PowerUpController;
class PowerUpData;
class RuntimeQuorin;
class SpriteBlinker;
class StatsController;
class WeaponGraphicsController;
class WeaponsController;
struct VisualDamageInfo;

// The hub at the root of every character: the player, enemies, bosses, clones and decoys. It holds the character's
// sheet, links its other components and tells them when a sheet is loaded. Its semaphores let any part of the game
// withhold a permission; whoever acts asks them anew each time.
class CharacterDataController : public Component {
public:
    static void Describe(TypeInfo<CharacterDataController>& type);

    // Assembles the character from a sheet. Call it right after creating the character, before its first frame.
    void LoadCharacter(Ref<CharacterSheet> sheet);
    WiredEventCharacterSheet& OnCharacterLoad() { return _onCharacterLoad; }
    // Sets the default sheet only.
    void SetSheet(Ref<CharacterSheet> sheet) { _defaultCharacter = sheet; }
    // Sets the default and the current sheet, and loads nothing.
    void ChangeSheet(Ref<CharacterSheet> sheet);

    // Applies each Quorin that the player wears, once.
    void ActivateQuorins();
    // Brings the player back as the current sheet, with a few seconds of protection.
    void Revive();

    // Withholds, or gives back, the skill, movement, shooting and taking damage.
    void BlockCharacter(const RequestKey& key);
    void ReleaseCharacter(const RequestKey& key);

    void SetDamageEffector(Ref<DamageEffector> effector) { _damageEffector = effector; }
    void AnimateDamage(const VisualDamageInfo& info);

    const Ref<CharacterSheet>& DefaultCharacter() const { return _defaultCharacter; }
    // The one in use; empty before the first load.
    const Ref<CharacterSheet>& GetCharacterSheet() const { return _characterSheet; }
    const Ref<StatsController>& Stats() const { return _stats; }
    // Empty on a character that an agent moves.
    const Ref<CharacterMovementController>& Movement() const { return _movement; }
    const Ref<WeaponsController>& Weapons() const { return _weapons; }
    const Ref<CharacterAnimationController>& Animation() const { return _animation; }
    const Ref<WeaponGraphicsController>& WeaponGraphics() const { return _weaponGraphics; }
    // Empty when the character has none, and before its first frame.
    const Ref<LifebarCanvas>& GetLifebarCanvas() const { return _lifebarCanvas; }
    // Added to the character on first use.
    Ref<PowerUpController> GetPowerUpController();

    Semaphore CanMove;
    Semaphore CanShot;
    Semaphore CanUseSkill;
    Semaphore CanTakeDamage;
    Semaphore CanTakeDamageOnHazards;
    Semaphore UseAmmo;
    Semaphore CanMoveAim;

private:
    void OnStart() override;
    void OnDestroy() override;

    void ActivateQuorin(const std::shared_ptr<RuntimeQuorin>& quorin);
    void PlayDamageSound(float amount);
    void PlayDeathSound();
    void FadeLifebar();
    void EnterPortal(const MessageTypes::PlayerEnteredPortal& message);
    void ExitPortal(const MessageTypes::OnFinishedSectionCameraTransition& message);
    void InformDeath();
    void InformTakenDamage(float amount);
    void OnCollectLootCurrency(const MessageTypes::CollectLootCurrency& message);

    Ref<CharacterSheet> _defaultCharacter;
    Ref<StatsController> _stats;
    Ref<CharacterMovementController> _movement;
    Ref<WeaponsController> _weapons;
    Ref<CharacterAnimationController> _animation;
    Ref<WeaponGraphicsController> _weaponGraphics;
    Ref<DamageEffector> _damageEffector;
    std::vector<Ref<PowerUpData>> _powerUps;  // Those it starts with.
    WiredEventCharacterSheet _onCharacterLoad;

    Ref<PowerUpController> _powerUpController;
    Ref<CharacterSheet> _characterSheet;
    Ref<SpriteBlinker> _spriteBlinker;
    Ref<LifebarCanvas> _lifebarCanvas;
};
