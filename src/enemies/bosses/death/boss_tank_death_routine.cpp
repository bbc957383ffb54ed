/*
 * Wrecks the body where it stands, hides its sprites behind one last explosion, and switches the
 * body off once the way out is open.
 */
#include "enemies/bosses/death/boss_tank_death_routine.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(BossTankDeathRoutine) {
    BASE(BossWreckDeathRoutine);
    FIELD(_lastExplosion);
    FIELD(_lastExplosionOffset);
}

Routine BossTankDeathRoutine::DeathRoutine() {
    co_await NextFrame();
    co_await BodyExplosions();
    DropSmall();
    co_await Explosions(3, EvenMix);
    DropSmall();
    co_await Explosions(5, MostlyBig);
    co_await Seconds(1);
    DropFinal();

    for (const auto& part : Owner().GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        part->SetEnabled(false);
    }
    Instantiate(_lastExplosion, Owner().Position() + _lastExplosionOffset);
    co_await Seconds(_deathAnimationTime);
    OpenWayOut();
    // This must stay last: the routine runs on this object, and deactivating it any earlier could
    // cut the sequence off before OpenWayOut.
    Owner().SetActive(false);
}
