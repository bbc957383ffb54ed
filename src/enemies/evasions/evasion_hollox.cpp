/*
 * Holds the character still for the wind-up, then hands the effect over to a void that lives on
 * after the use has ended.
 */
#include "enemies/evasions/evasion_hollox.h"

#include "combat/characters/character_data_controller.h"
#include "enemies/evasions/evasion_configs.h"
#include "enemies/evasions/void_behaviour.h"
#include "progress/audio/sound.h"

EvasionHollox::EvasionHollox(Ref<EvasionController> controller)
    : EvasionBase(controller), _config(HolloxEvasionConfig::Config()) {}

void EvasionHollox::Perform() {
    Take(Hold::Movement);
    Take(Hold::Damage);
    Take(Hold::Weapon);
    StringSoundExtension::Play(Sound::Instance()->HolloxVoidStart, Body());
    Run(EndEvasion());
}

void EvasionHollox::OnInterrupted() {
    // Before the first void there is nothing to close.
    if (!_void) return;
    _void->StopVoid();
    // The member is emptied before the object goes, so the next use finds no void and makes a new
    // one.
    Destroy(std::exchange(_void, {})->Owner());
}

Routine EvasionHollox::EndEvasion() {
    co_await Seconds(_config->WaitForSpawn);

    if (!_void) _void = Instantiate(_config->VoidBehaviour, Body().Position());
    _void->Owner().SetPosition(Body().Position());
    _void->Setup(_config, Data());

    EndPose();
    Release(Hold::Movement);
    Release(Hold::Damage);
    Release(Hold::Weapon);
    EndUse();
}
