#pragma once

#include "enemies/bosses/boss_base_action.h"
#include "enemies/bosses/boss_stage.h"

class Animator;
class AnimatorController;
class BossWeaponController;
class IDeathRoutine;
class LootDropBehaviour;
class StatsController;

// The script of a boss: stages, each a loop of actions. It has the BossWeaponController perform one action after
// another, moves to the next stage when the current one is over, breaks the boss's armour on the way, and hands over
// to the death routine at the end. It loads the boss's sheet itself, and acts from its first frame.
class BossAI : public Component {
public:
    static void Describe(TypeInfo<BossAI>& type);

    // The template wires this to the boss's damage. One hit ends one stage at the most.
    void TakeHit(float damage);
    // After the last stage comes the last stage again.
    void NextStage();
    void DropStuff();

    const std::vector<BossTankGrebbleStage>& Stages() const { return _stages; }
    BossBaseAction& BaseBoss() { return _baseBoss; }
    int CurrentStageIndex() const { return _currentStage; }
    const BossTankGrebbleStage& CurrentStage() const { return _stages.at(_currentStage); }
    // Throws during the pause between two stages.
    const BossActionData& CurrentAction() const { return CurrentStage().Actions().at(_currentAction); }
    // The kind of the action that was started last.
    EBossStage State() const { return _state; }

private:
    static constexpr int BetweenStages = -1;

    void OnStart() override;
    void StartAction();
    void NextAction();
    void BreakArmor();

    SoundPath _breakArmorSound;
    int _stateToChangeGraphics = 1;  // The armour breaks on entering this stage.
    Ref<SceneObject> _breakEffect;
    Ref<Animator> _animator;
    Ref<AnimatorController> _brokenAnimator;
    Ref<BossWeaponController> _weaponController;
    Ref<StatsController> _stats;
    Ref<LootDropBehaviour> _drop;
    BossBaseAction _baseBoss;
    float _changeStateLoopTime = 5;  // The pause between two stages.
    std::vector<BossTankGrebbleStage> _stages;

    Ref<IDeathRoutine> _deathRoutine;
    EBossStage _state = EBossStage::idle;
    int _currentStageCount = 0;  // Whole rounds of the current stage.
    int _currentStage = 0;
    int _currentAction = 0;
    bool _isWaitingCutscene = false;
};
