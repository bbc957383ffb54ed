#pragma once

#include <vector>

#include "combat/damage/element.h"
#include "engine/audio/sound_path.h"
#include "engine/core/named_enum.h"
#include "engine/scene/scene_object.h"

// What a boss can do; docs/enemies.md says which fields each kind reads. No boss may use `elementalShot`.
NAMED_ENUM(EBossStage, idle, hide, angleBurst, automaticShot, spawn, waitEnemyWipe, move, show, grenadeRain, spinAttack,
           randomWalk, returnToCenter, multipleDash, changeElement, elementalShot);
// What ends a stage.
NAMED_ENUM(EBossStageChange, health, count);

// One step of a boss's script. Times are seconds, angles degrees.
class BossActionData {
public:
    static constexpr int RandomHand = -1;

    static void Describe(TypeInfo<BossActionData>& type);

    EBossStage Action() const { return _action; }
    int HandIndex() const { return handIndex; }
    int RepeatCount() const { return repeatCount; }
    int WeaponIndex() const { return weaponIndex; }
    Ref<SceneObject> Projectile() const { return projectile; }
    int ShotCount() const { return shotCount; }
    float ShotInterval() const { return shotInterval; }
    float StartPointOffset() const { return startPointOffset; }
    float ArchAngle() const { return archAngle; }
    float Speed1() const { return speed1; }
    float Speed2() const { return speed2; }
    float Area() const { return area; }
    float Time() const { return time; }
    float AnticipationTime() const { return anticipationTime; }
    float AfterActionTime() const { return afterActionTime; }
    Ref<SceneObject> Vfx() const { return vfx; }
    bool Bool1() const { return bool1; }
    int Bounces() const { return bounces; }
    float KnockbackForce() const { return knockbackForce; }
    float Damage() const { return damage; }
    EElement Element() const { return element; }
    const SoundPath& Sound1() const { return _sound1; }
    const SoundPath& Sound2() const { return _sound2; }
    const SoundPath& Sound3() const { return _sound3; }
    const SoundPath& Sound4() const { return _sound4; }
    const SoundPath& Sound5() const { return _sound5; }

private:
    int handIndex = 0;
    EBossStage _action = EBossStage::idle;
    int repeatCount = 0;
    int weaponIndex = 0;  // The equipped weapon whose numbers the shots carry.
    Ref<SceneObject> projectile;
    int shotCount = 10;
    float shotInterval = 0.05f;
    float startPointOffset = 1;  // How far from the hand the shots of a fan appear.
    float archAngle = 90;
    float speed1 = 15;
    float speed2 = 15;
    float area = 3;  // The radius over which shells scatter.
    float time = 0;
    float anticipationTime = 1;  // The tell.
    float afterActionTime = 1;
    Ref<SceneObject> vfx;
    bool bool1 = false;  // Shells fall round the arena's centre, not round the player.
    int bounces = 0;
    float knockbackForce = 0;
    float damage = 0;  // Of a dash, for each frame of contact.
    EElement element = EElement::Air;
    SoundPath _sound1;
    SoundPath _sound2;
    SoundPath _sound3;
    SoundPath _sound4;
    SoundPath _sound5;
};

// A list of actions that a boss goes through again and again, until it has done so `_count` times or its health has
// fallen below `_healthPercentage`.
class BossTankGrebbleStage {
public:
    static void Describe(TypeInfo<BossTankGrebbleStage>& type);

    EBossStageChange StageChange() const { return _stageChange; }
    int Count() const { return _count; }
    float HealthPercentage() const { return _healthPercentage; }
    bool DropOnChangeStage() const { return _dropOnChangeState; }
    const std::vector<BossActionData>& Actions() const { return _actions; }

private:
    EBossStageChange _stageChange = EBossStageChange::health;
    int _count = 0;
    float _healthPercentage = 0;  // From 0 to 1.
    bool _dropOnChangeState = false;
    std::vector<BossActionData> _actions;
};
