/*
 * Plays the boss's end where it stands: two rockfalls, eight explosions, five more that are mostly
 * big, then "Death". Loot falls before each run of explosions and as the animation starts.
 */
#include "enemies/bosses/death/boss_fendrel_death_routine.h"

#include "combat/characters/character_animation_controller.h"
#include "combat/feedback/blinkers.h"
#include "engine/animation/animator.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(BossFendrelDeathRoutine) {
    BASE(BossDeathRoutine);
    FIELD(_animController);
    FIELD(_blinker);
    FIELD(_fallingRocks);
    FIELD(_explosionsOffset);
}

void BossFendrelDeathRoutine::Prepare() { _animController->SetEnabled(false); }

Routine BossFendrelDeathRoutine::DeathRoutine() {
    co_await NextFrame();
    for (int i = 0; i < 2; ++i) {
        Instantiate(_fallingRocks, Owner().Position() + ScatterDirection());
        // The rock pauses shrink the shared time scale too: after these 2 and the 8 and 5 below it
        // stands at 0.85.
        co_await Seconds(GetRandomTime());
    }
    DropSmall();
    co_await Explosions(8, EvenMix);
    _blinker->StopBlinkNow();
    _blinker->Blink(false);
    DropSmall();
    co_await Explosions(5, MostlyBig);
    _animator->Play("Death");
    DropFinal();
    co_await Seconds(_deathAnimationTime);
    OpenWayOut();
}
