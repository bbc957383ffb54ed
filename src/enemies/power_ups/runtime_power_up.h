#pragma once

#include <string>

#include "engine/core/ref.h"

class PowerUpData;

// A power-up as it is offered to the player or held in a run, with its texts in the current culture.
class RuntimePowerUp {
public:
    RuntimePowerUp() = default;
    explicit RuntimePowerUp(Ref<PowerUpData> data) : _data(data) {}

    Ref<PowerUpData> Data() const { return _data; }
    std::string Name() const;
    // With the power-up's own figures filled in.
    std::string Description() const;

private:
    Ref<PowerUpData> _data;
};
