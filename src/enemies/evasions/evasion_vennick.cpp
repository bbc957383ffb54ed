/*
 * Slows the character, fires one shot per interval in a random direction, and restores the speed
 * at the end or on an interruption.
 */
#include "enemies/evasions/evasion_vennick.h"

#include "combat/characters/character_data_controller.h"
#include "combat/characters/character_movement_controller.h"
#include "enemies/evasions/evasion_configs.h"
#include "enemies/evasions/evasion_shots.h"
#include "engine/core/random.h"
#include "progress/audio/sound.h"

EvasionVennick::EvasionVennick(Ref<EvasionController> controller)
    : EvasionBase(controller), _config(VennickEvasionConfig::Config()) {}

void EvasionVennick::Perform() {
    StringSoundExtension::Play(Sound::Instance()->VennickWhirlwind, Body());
    Run(EndEvasion());
}

// The slowdown is no hold but a multiplier on the movement, so it has to be set back by hand.
void EvasionVennick::OnInterrupted() { Data().Movement()->SetSpeedMultiplier(1); }

Routine EvasionVennick::EndEvasion() {
    Data().Movement()->SetSpeedMultiplier(1 - _config->SpeedReduction);
    Take(Hold::Weapon);
    // Both ends count: a TotalDuration of 3 with an Interval of 0.5 gives 7 shots, at 0, 0.5 and
    // so on up to 3.
    for (float elapsed = 0; elapsed <= static_cast<float>(_config->TotalDuration); elapsed += _config->Interval) {
        // The sphere point is flattened, so a shot starts up to 1 unit away; Normalized evens out
        // the direction.
        const Vec2 offset = ToVec2(Random::OnUnitSphere());
        EvasionShots::Launch(_config->Projectile, Body().Position2D() + offset, Normalized(offset),
                             BoostedDamage(_config->Damage), _config->Range);
        co_await Seconds(std::max(0.001f, _config->Interval));
    }
    EndPose();
    Data().Movement()->SetSpeedMultiplier(1);
    Release(Hold::Weapon);
    EndUse();
}
