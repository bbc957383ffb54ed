/*
 * Takes the freed body to the arena's centre, wrecks it there with two, three and then five
 * explosions, and opens the way out after the last loot.
 */
#include "enemies/bosses/death/boss_melqo_death_routine.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/reflection/describe.h"
#include "progress/audio/sound.h"

namespace {

constexpr float DriftTime = 1;

}  // namespace

REGISTER_TYPE(BossMelqoDeathRoutine) {
    BASE(BossWreckDeathRoutine);
    FIELD(DeathSound);
    FIELD(_arenaCenter);
}

Routine BossMelqoDeathRoutine::DeathRoutine() {
    co_await NextFrame();
    TweenPosition(Owner(), _arenaCenter->Position(), DriftTime).SetEase(EEase::InCubic);
    // Waits exactly as long as the tween, so the sound and explosions begin with the boss in
    // place.
    co_await Seconds(DriftTime);
    StringSoundExtension::Play(DeathSound, Owner());

    co_await BodyExplosions();
    DropSmall();
    _animator->Play("Death");
    co_await Explosions(3, EvenMix);
    DropSmall();
    co_await Explosions(5, MostlyBig);
    co_await Seconds(_deathAnimationTime);
    DropFinal();
    OpenWayOut();
}
