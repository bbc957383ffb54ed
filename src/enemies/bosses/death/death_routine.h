#pragma once

#include "engine/scene/component.h"
#include "progress/stages/stage_data.h"

class Animator;
class LootDropBehaviour;

// What a BossAI hands over to when its boss has no health left.
class IDeathRoutine {
public:
    virtual ~IDeathRoutine() = default;
    virtual void StartDeath() = 0;
};

// What the ends of all bosses share. The level counts as won at once; then come explosions that quicken, the loot in
// three portions, and at last the way out. It sits on the boss's body.
class BossDeathRoutine : public Component, public IDeathRoutine {
public:
    static void Describe(TypeInfo<BossDeathRoutine>& type);

    void StartDeath() final;

protected:
    // The share of big explosions in the second phase and in the third.
    static constexpr float EvenMix = 0.5f;
    static constexpr float MostlyBig = 0.9f;

    void OnCreate() override;
    // Called just before the sequence starts.
    virtual void Prepare() = 0;
    virtual Routine DeathRoutine() = 0;
    // Where an explosion of the second or third phase goes.
    virtual Vec3 ExplosionPoint() = 0;

    // `count` explosions, each followed by a pause.
    Routine Explosions(int count, float bigShare);
    // A pause between two explosions; each is a little shorter than the one before.
    float GetRandomTime();
    // A random direction in a fan that points down.
    static Vec3 ScatterDirection();
    void DropSmall();
    // The stage's end chest, on a first win.
    void DropFinal();
    void OpenWayOut();

    Ref<Animator> _animator;
    Ref<SceneObject> _smallExplosion;
    Ref<SceneObject> _bigExplosion;
    float _deathAnimationTime = 2;
    float _maxTime = 0.2f;

private:
    static constexpr float _minTime = 0.1f;

    Ref<LootDropBehaviour> _lootDropBehaviour;
    float _timeScale = 1;
    bool _isFirstTime = false;
    StageLootConfig _lootConfig;
};

// An end in which the body leaves the boss, whose root is deactivated by its death, and is wrecked on its own.
class BossWreckDeathRoutine : public BossDeathRoutine {
public:
    static void Describe(TypeInfo<BossWreckDeathRoutine>& type);

protected:
    // The first phase: two small explosions on the body.
    Routine BodyExplosions();

private:
    void Prepare() override;
    Vec3 ExplosionPoint() override { return ScatterPoint(_extraBodySize); }
    Vec3 ScatterPoint(float radius) const;

    // How far from `_centerBodyOffset` explosions fall: those on the body, and those round it.
    float _bodySize = 0;
    float _extraBodySize = 0;
    Vec3 _centerBodyOffset{};
};
