#pragma once

#include "combat/hazards/mud_controller.h"

// The mud of the void: it slows enemies and leaves the player's side alone.
class VoidSlowController : public MudController {
public:
    static void Describe(TypeInfo<VoidSlowController>& type);

    void Setup(float speedMult) override;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
