#pragma once

#include "enemies/evasions/evasion_base.h"

class VennickEvasionConfig;

// Vennick's whirlwind. She spins for a while, slower on her feet and as easy to hit as ever, and flings shots every
// which way.
class EvasionVennick final : public EvasionBase {
public:
    explicit EvasionVennick(Ref<EvasionController> controller);

    void OnCharacterDeath() override { Interrupt(); }

private:
    void Perform() override;
    void OnInterrupted() override;
    Routine EndEvasion();

    Ref<VennickEvasionConfig> _config;
};
