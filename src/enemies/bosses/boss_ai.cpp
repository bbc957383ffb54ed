/*
 * Runs the fight as a chain of callbacks: StartAction hands an action to the weapon controller,
 * whose end event calls NextAction, which picks the next action, counts rounds or changes the
 * stage. Hits come in separately through TakeHit and can change the stage in the middle of an
 * action. During the pause between stages the action index is BetweenStages, and CurrentAction
 * must not be read until the next end event has reset the index to 0. Cutscene messages only set a
 * flag, which is read when an action ends.
 */
#include "enemies/bosses/boss_ai.h"

#include "combat/camera/camera_point_controller.h"
#include "combat/characters/character_data_controller.h"
#include "progress/characters/character_sheet.h"
#include "run/loot/loot_drop_behaviour.h"
#include "combat/damage/stats_controller.h"
#include "enemies/ai/ai_system.h"
#include "enemies/ai/cutscene_watch.h"
#include "enemies/bosses/boss_weapon_controller.h"
#include "enemies/bosses/death/death_routine.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/reflection/describe.h"
#include "progress/audio/sound.h"
#include "utils/engine/geometry/bounds.h"

REGISTER_TYPE(BossAI) {
    FIELD(_breakArmorSound);
    FIELD(_stateToChangeGraphics);
    FIELD(_breakEffect);
    FIELD(_animator);
    FIELD(_brokenAnimator);
    FIELD(_weaponController);
    FIELD(_stats);
    FIELD(_drop);
    FIELD(_baseBoss);
    FIELD(_changeStateLoopTime);
    FIELD(_stages);
    METHOD(TakeHit);
    METHOD(DropStuff);
    PRIORITY(-10);  // The boss's other components expect its sheet when they start.
}

void BossAI::OnStart() {
    _deathRoutine = GetComponentInChildren<IDeathRoutine>(Search::IncludeInactive);
    const auto data = GetComponent<CharacterDataController>();
    if (!data->GetCharacterSheet()) data->LoadCharacter(data->DefaultCharacter());
    // The whole fight turns on seeing it, and on seeing it wind up.
    if (const auto camera = FindComponent<CameraPointController>()) {
        // Its body as drawn standing, without what it gives off, with room for its arms and its bob as it fights.
        const auto sprites = Owner().GetComponentsInChildren<SpriteRenderer>();
        const Bounds drawn = QevEngineExtensions::CalculateBounds(std::vector<Ref<Renderer>>(sprites.begin(), sprites.end()));
        const Vec2 low = ToVec2(drawn.Min()) - Owner().Position2D(), high = ToVec2(drawn.Max()) - Owner().Position2D();
        // A body drawn 2 wide and 3 high gets 0.16 more on either side and 0.36 above, but nothing
        // below its feet.
        const Vec2 room = (high - low) * Vec2(0.08f, 0.12f);
        camera->KeepInView(Owner(), Rect::FromCorners(low - Vec2(room.x, 0), high + room), true);
    }
    _weaponController->OnEndAction.Register(Bind(this, &BossAI::NextAction));
    _weaponController->SetProjectileSpeedNerf(AISystem::Instance()->ProjectileSpeedNerf());
    WatchCutscenes(Bind(this, [this] { _isWaitingCutscene = true; }),
                   Bind(this, [this] { _isWaitingCutscene = false; }));
    // Comes last, so that the end handler is in place and a dialogue already open has set its flag
    // before the first action can end.
    StartAction();
}

void BossAI::StartAction() {
    _state = CurrentAction().Action();
    _weaponController->Perform(CurrentAction());
}

void BossAI::NextAction() {
    // A cutscene holds the boss at its stage's first action, which is why that is always an idle.
    if (_currentAction == BetweenStages || _isWaitingCutscene) {
        _currentAction = 0;
        StartAction();
        return;
    }
    const BossTankGrebbleStage& stage = CurrentStage();
    const int actionCount = static_cast<int>(stage.Actions().size());
    // A round counts when its last action ends: with 3 actions, at index 2. A count of 2 thus ends
    // the stage after six actions. A round that a cutscene cuts short is not counted.
    if (_currentAction + 1 == actionCount) ++_currentStageCount;
    if (stage.StageChange() == EBossStageChange::count && _currentStageCount >= stage.Count()) {
        NextStage();
        return;
    }
    _currentAction = (_currentAction + 1) % actionCount;
    StartAction();
}

void BossAI::NextStage() {
    _currentStageCount = 0;
    // Asks the stage that is ending, so this must come before the index moves on.
    if (CurrentStage().DropOnChangeStage()) DropStuff();
    if (_currentStage + 1 < std::ssize(_stages)) {
        ++_currentStage;
        if (_currentStage == _stateToChangeGraphics) BreakArmor();
    }
    _currentAction = BetweenStages;
    _weaponController->ChangeStage(_changeStateLoopTime, _currentStage >= _stateToChangeGraphics);
}

void BossAI::BreakArmor() {
    StringSoundExtension::Play(_breakArmorSound, Owner().Position());
    Instantiate(_breakEffect, Owner().Position() + Vec3(0, 1, 0));
    _animator->SetController(_brokenAnimator);
}

void BossAI::TakeHit(float) {
    const float health = _stats->HealthPercentage();
    const BossTankGrebbleStage& stage = CurrentStage();
    // The comparison is strict: a threshold of 0.5 is not met at exactly 0.5. A killing hit can
    // first end the stage, with its drop, and then start the death.
    if (stage.StageChange() == EBossStageChange::health && health < stage.HealthPercentage()) NextStage();
    if (health > 0) return;
    _weaponController->Death();
    _deathRoutine->StartDeath();
}

void BossAI::DropStuff() {
    _drop->ResetDrop();
    _drop->DropResources();
}
