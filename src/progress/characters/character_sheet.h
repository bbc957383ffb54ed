/*
 * Holds the design values of a character, and the collection that gathers the playable ones. The
 * fields carry defaults, reflection describes them in the .cpp file, and the character's
 * components read them through the getters. The sheet neither checks nor combines its values:
 * adding up bonuses, timing a dash or choosing between player and enemy fields is left to the
 * reader. Several getters return references into the sheet, so they are valid only as long as the
 * sheet is. A few setters change the sheet itself, and with it what later readers get.
 */
#pragma once

#include <string>
#include <vector>

#include "combat/damage/element.h"
#include "enemies/ai/ai_tuning.h"
#include "engine/assets/asset.h"
#include "engine/audio/sound_path.h"
#include "engine/core/math.h"
#include "progress/characters/character_types.h"
#include "progress/helpers/min_max.h"

// Declarations are enough here because the header handles these types through Ref alone. Code that
// uses the object behind a Ref has to include the type's own header.
class AnimatorController;
class EffectData;
class IngredientSheet;
class SceneObject;
class Sprite;
class WeaponSheet;

// One playable character, enemy or boss, as designed. The components of a character set themselves up from it.
class CharacterSheet : public Asset {
public:
    static void Describe(TypeInfo<CharacterSheet>& type);

    // The same test as IsPlayer, so it answers false for an enemy, although enemies have a
    // CharacterSheet too.
    bool IsCharacter() const { return IsPlayer(); }
    bool IsPlayer() const { return _type == ECharacterType::player; }
    // Tests its own value instead of negating IsPlayer, so a further ECharacterType would answer
    // false to both.
    bool IsEnemy() const { return _type == ECharacterType::enemy; }
    // Looks at the flag alone. A sheet can answer true here and still have no _meleeWeapon set.
    bool CanUseMeleeAttack() const { return _isMelee; }
    // Lifts the flat offset into the scene's three dimensions with a depth of 0: {0.5, 1} becomes
    // {0.5, 1, 0}.
    Vec3 DeathOffset() const { return {_deathOffset.x, _deathOffset.y, 0}; }

    ECharacter Character() const { return _character; }
    const std::string& NameTag() const { return nameTag; }
    const std::string& DescriptionTag() const { return descriptionTag; }
    Ref<Sprite> PortraitSprite() const { return portraitSprite; }
    Ref<Sprite> NoBorderPortraitSprite() const { return noBorderPortraitSprite; }
    Ref<Sprite> BorderPortraitSprite() const { return borderPortraitSprite; }
    Ref<Sprite> SkillSprite() const { return skillSprite; }
    float EvasionCooldown() const { return _evasionCooldown; }
    Ref<SceneObject> StartParticle() const { return _startParticle; }
    Ref<SceneObject> LoopParticle() const { return _loopParticle; }
    Ref<SceneObject> EndParticle() const { return _endParticle; }
    Ref<SceneObject> EvasionSpecialObject() const { return _evasionSpecialObject; }
    Ref<SceneObject> DeathSpecialObject() const { return _deathSpecialObject; }
    Ref<IngredientSheet> UpgradeIngredient() const { return _upgradeIngredient; }
    int UnlockCount() const { return _unlockCount; }
    // The length is up to the designer, so compare a level with size() before using it as an
    // index.
    const std::vector<int>& RankUpRequirement() const { return _rankUpRequirement; }
    float PrecisionDamageBonus() const { return _precisionDamageBonus; }
    float CriticalChanceBonus() const { return _criticalChanceBonus; }
    float CriticalDamageBonus() const { return _criticalDamageBonus; }
    float ElementalBuffBonus() const { return _elementalBuffBonus; }
    float ElementalNerfBonus() const { return _elementalNerfBonus; }
    float MultishotBonus() const { return _multishotBonus; }
    float SkillDurationBonus() const { return _skillDurationBonus; }
    float DodgeChanceBonus() const { return _dodgeChanceBonus; }
    float LifeBonus() const { return _lifeBonus; }
    float PrecisionBonus() const { return _precisionBonus; }
    float CriticalBonus() const { return _criticalBonus; }
    float EvasionDamageBonusPercentage() const { return _evasionDamageBonusPercentage; }
    float ElementalBuffBonusExtra() const { return _elementalBuffBonusExtra; }
    float ElementalNerfBonusExtra() const { return _elementalNerfBonusExtra; }
    float MultishotBonusExtra() const { return _multishotBonusExtra; }
    float DodgeChanceBonusExtra() const { return _dodgeChanceBonusExtra; }
    ECharacterType GetType() const { return _type; }
    Vec3 TargetPositionOffset() const { return _targetPositionOffset; }
    float NavigationAgentSize() const { return _navigationAgentSize; }
    float HitCollisionSize() const { return _hitCollisionSize; }
    int Health() const { return _health; }
    float HealthBarDeathWait() const { return _healthBarDeathWait; }
    float HealthBarFade() const { return _healthBarFade; }
    float MovementSpeed() const { return _movementSpeed; }
    bool HasStepParticle() const { return _hasStepParticle; }
    // A reference to the sheet's own list. Code that adds or removes weapons during play needs its
    // own copy.
    const std::vector<Ref<WeaponSheet>>& StartEquipedWeapons() const { return _equipedWeapons; }
    // Gives the controller asset, not a running Animator such as CharacterCard::GetAnimator
    // returns.
    Ref<AnimatorController> GetAnimator() const { return _animator; }
    Ref<Sprite> SampleSprite() const { return _sampleSprite; }
    Ref<SceneObject> TeamUpClone() const { return _teamUpClone; }
    EElement Element() const { return _element; }
    float AutoAimRadius() const { return _autoAimRadius; }
    int PerceptionRadius() const { return _perceptionRadius; }
    float StopDistance() const { return _stopDistance; }
    // Returned by value, unlike the AI states below, so changing the result leaves the sheet as it
    // was.
    Aggression AggressionConfiguration() const { return _aggression; }
    const AIState& IdleState() const { return _idleState; }
    const AIState& PatrolState() const { return _patrolState; }
    const MinMax& PatrolChangeTime() const { return _patrolChangeTime; }
    const MinMax& PatrolDistance() const { return _patrolDistance; }
    float PatrolPositionAngleArea() const { return _PatrolPositionAngleArea; }
    float PatrolPositionAngleSpread() const { return _PatrolPositionAngleSpread; }
    const AIState& SeekAndDestroyState() const { return _seekAndDestroyState; }
    float DistanceFromTarget() const { return _distanceFromTarget; }
    Ref<EffectData> OnDamageEffect() const { return _onDamageEffect; }
    Ref<EffectData> OnCriticalEffect() const { return _onCriticalEffect; }
    Ref<EffectData> OnHealEffect() const { return _onHealEffect; }
    Ref<EffectData> OnDeathEffect() const { return _onDeathEffect; }
    Ref<EffectData> OnDodgeEffect() const { return _onDodgeEffect; }
    // The sounds may be left empty. Play them through StringSoundExtension, which skips an empty
    // path; Sound::PlaySound passes it on.
    const SoundPath& DamageSound() const { return _damageSound; }
    const SoundPath& DeathSound() const { return _deathSound; }
    const SoundPath& StepSound() const { return _stepSound; }
    bool IsMelee() const { return _isMelee; }
    float MeleeRange() const { return _meleeRange; }
    float DashAnticipation() const { return _dashAnticipation; }
    float DashTime() const { return _dashTime; }
    float DashSpeed() const { return _dashSpeed; }
    float DashStopedTime() const { return _dashStopedTime; }
    float DashCooldown() const { return _dashCooldown; }
    Ref<WeaponSheet> MeleeWeapon() const { return _meleeWeapon; }
    const SoundPath& DashAnticipationSound() const { return _dashAnticipationSound; }
    const SoundPath& DashStartSound() const { return _dashStartSound; }
    const SoundPath& DashEndSound() const { return _dashEndSound; }
    bool Boss() const { return _boss; }
    float WeaponDistance() const { return _weaponDistance; }
    float WeaponHeight() const { return _weaponHeight; }
    float WeaponScale() const { return _weaponScale; }
    float LifebarHeight() const { return _lifebarHeight; }
    bool StopAimWhileShooting() const { return _stopAimWhileShooting; }
    // Tells whether to show the effect; the effect itself comes from AnticipationEffect. The two
    // are set independently, so check both.
    bool ShowAnticipationEffect() const { return _showAnticipationEffect; }
    Ref<SceneObject> AnticipationEffect() const { return _anticipationEffect; }
    const SoundPath& AnticipationSound() const { return _anticipationSound; }
    float TimeBeforeShot() const { return _timeBeforeShot; }
    float TimeAfterShot() const { return _timeAfterShot; }
    float TimeBeforeShotBeam() const { return _timeBeforeShotBeam; }
    float TimeHoldingBeam() const { return _timeHoldingBeam; }
    Ref<SceneObject> Template() const { return _template; }
    ELootCategory LootCategory() const { return _lootCategory; }

    // The setters write to the sheet, not to one spawned character, so whoever reads the same
    // sheet afterwards gets the new value.
    void SetNameTag(std::string value) { nameTag = std::move(value); }
    void SetDescriptionTag(std::string value) { descriptionTag = std::move(value); }
    // Replaces the plain portrait only. The portraits with and without a border keep their old
    // pictures.
    void SetPortraitSprite(Ref<Sprite> value) { portraitSprite = value; }
    void SetSkillSprite(Ref<Sprite> value) { skillSprite = value; }
    // The value is not compared with _stopDistance or _perceptionRadius; keeping them in a
    // sensible relation is up to the caller.
    void SetDistanceFromTarget(float value) { _distanceFromTarget = value; }
    void SetTemplate(Ref<SceneObject> value) { _template = value; }

private:
    // An enemy's sheet has a value here as well, and the default is a real character. Check
    // IsPlayer before relying on it.
    ECharacter _character = ECharacter::Torvel;
    std::string nameTag;
    std::string descriptionTag;
    Ref<Sprite> portraitSprite;
    Ref<Sprite> noBorderPortraitSprite;
    Ref<Sprite> borderPortraitSprite;
    Ref<Sprite> skillSprite;

    // The evasion of a playable character.
    float _evasionCooldown = 3;
    Ref<SceneObject> _startParticle;
    Ref<SceneObject> _loopParticle;
    Ref<SceneObject> _endParticle;
    Ref<SceneObject> _evasionSpecialObject;
    Ref<SceneObject> _deathSpecialObject;

    // Friendship: the ingredient that unlocks and levels a playable character, and how much each step takes.
    Ref<IngredientSheet> _upgradeIngredient;
    // Comes on top of the rank-up amounts and is not counted in them.
    int _unlockCount = 40;
    // One entry for each step, five by default. Taken as separate amounts they add up to 620, or
    // 660 together with the 40 for unlocking.
    std::vector<int> _rankUpRequirement = {20, 40, 80, 180, 300};

    // Bonuses at level 0.
    float _precisionDamageBonus = 0.1f;
    float _criticalChanceBonus = 0.1f;
    float _criticalDamageBonus = 0.1f;
    // From here on the bonuses default to 0, so a character has them only where its sheet says so.
    float _elementalBuffBonus = 0;
    float _elementalNerfBonus = 0;
    float _multishotBonus = 0;
    // One value serves both purposes, which is why there is no Extra field for it: 0.5 gives 0.5
    // at level 0, 1 at level 1 and 1.5 at level 2.
    float _skillDurationBonus = 0;  // Also gained again with each level.
    float _dodgeChanceBonus = 0;

    // Bonuses gained with each level.
    float _lifeBonus = 25;
    float _precisionBonus = 0.05f;
    float _criticalBonus = 0.05f;  // To critical damage.
    // On the same scale as its neighbours in spite of the name: entering 10 would make it a
    // hundred times the default.
    float _evasionDamageBonusPercentage = 0.1f;
    // Adds to the level 0 bonus of the same name. With 0.1 there and 0.05 here, level 2 comes to
    // 0.1 + 2 * 0.05 = 0.2.
    float _elementalBuffBonusExtra = 0;
    float _elementalNerfBonusExtra = 0;
    float _multishotBonusExtra = 0;
    float _dodgeChanceBonusExtra = 0;

    // The body.
    ECharacterType _type = ECharacterType::player;
    Vec3 _targetPositionOffset = {0, 0, 0};  // Where others aim.
    float _navigationAgentSize = 0.3f;
    float _hitCollisionSize = 1;
    int _health = 100;
    float _healthBarDeathWait = 0.2f;
    float _healthBarFade = 0.35f;
    float _movementSpeed = 4;
    bool _hasStepParticle = true;
    std::vector<Ref<WeaponSheet>> _equipedWeapons;  // An enemy's; the player's come from the loadout.
    Ref<AnimatorController> _animator;
    Ref<Sprite> _sampleSprite;
    Ref<SceneObject> _teamUpClone;
    // There is no neutral default: a sheet that sets no element counts as Air.
    EElement _element = EElement::Air;
    float _autoAimRadius = 4;

    // An enemy's mind.
    int _perceptionRadius = 7;
    float _stopDistance = 3;
    // This and the AI states and ranges below have no values here; they start with whatever their
    // own types define.
    Aggression _aggression;
    AIState _idleState;
    AIState _patrolState;
    MinMax _patrolChangeTime;
    MinMax _patrolDistance;
    float _PatrolPositionAngleArea = 45;
    float _PatrolPositionAngleSpread = 135;
    AIState _seekAndDestroyState;
    // By default this lies between _stopDistance and _perceptionRadius: 3, 4 and 7. Changing one
    // of them does not move the others.
    float _distanceFromTarget = 4;

    // Feedback.
    Ref<EffectData> _onDamageEffect;
    Ref<EffectData> _onCriticalEffect;
    Ref<EffectData> _onHealEffect;
    Ref<EffectData> _onDeathEffect;
    Ref<EffectData> _onDodgeEffect;
    SoundPath _damageSound;
    SoundPath _deathSound;
    SoundPath _stepSound;

    // A melee enemy hides its weapon and dashes at its target.
    bool _isMelee = false;
    float _meleeRange = 3;
    float _dashAnticipation = 0.5f;
    // Time and speed together set the reach of a dash: at a steady speed the defaults cover 0.5 *
    // 10 = 5 units, more than the _meleeRange of 3. Changing either one changes the reach.
    float _dashTime = 0.5f;
    float _dashSpeed = 10;
    float _dashStopedTime = 1.5f;
    float _dashCooldown = 4;
    // Kept apart from _equipedWeapons; filling one does not fill the other.
    Ref<WeaponSheet> _meleeWeapon;  // Lends the dash its damage.
    SoundPath _dashAnticipationSound;
    SoundPath _dashStartSound;
    SoundPath _dashEndSound;

    // Independent of _type: IsEnemy does not look at it, and setting it does not make the sheet an
    // enemy's.
    bool _boss = false;

    // Where the held weapon sits.
    float _weaponDistance = 0;
    float _weaponHeight = 0;
    // A factor, so 1 keeps the weapon's own size.
    float _weaponScale = 1;
    float _lifebarHeight = 0;

    // How an enemy shoots.
    bool _stopAimWhileShooting = true;
    bool _showAnticipationEffect = false;
    Ref<SceneObject> _anticipationEffect;
    SoundPath _anticipationSound;
    float _timeBeforeShot = 0.5f;
    float _timeAfterShot = 0.5f;
    // Beams have their own pair of times. By default they take 1 + 0.5 = 1.5, against 0.5 + 0.5 =
    // 1 for the two waits around an ordinary shot.
    float _timeBeforeShotBeam = 1;
    float _timeHoldingBeam = 0.5f;

    Vec2 _deathOffset = {0, 0};  // Of the death effect.
    Ref<SceneObject> _template;  // What is spawned for this character.
    ELootCategory _lootCategory = ELootCategory::small;
};

// The playable characters, in the order of ECharacter.
class CharacterSheetCollection : public Asset {
public:
    static void Describe(TypeInfo<CharacterSheetCollection>& type);

    // The position in the list stands for the character, so inserting or reordering sheets changes
    // which one a lookup by ECharacter finds. Nothing here compares the position with the sheet's
    // own Character(), and an index past the end is not caught.
    const std::vector<Ref<CharacterSheet>>& Characters() const { return _characters; }

private:
    std::vector<Ref<CharacterSheet>> _characters;
};
