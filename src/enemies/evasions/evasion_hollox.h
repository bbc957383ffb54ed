#pragma once

#include "enemies/evasions/evasion_base.h"

class HolloxEvasionConfig;
class VoidBehaviour;

// Hollox's void. After a short wind-up, in which nothing harms him, he leaves it on the floor and walks away. He has
// only the one: a new use moves it.
class EvasionHollox final : public EvasionBase {
public:
    explicit EvasionHollox(Ref<EvasionController> controller);

    void OnCharacterDeath() override { Interrupt(); }

private:
    void Perform() override;
    void OnInterrupted() override;
    Routine EndEvasion();

    Ref<HolloxEvasionConfig> _config;
    Ref<VoidBehaviour> _void;
};
