#pragma once

#include <array>

#include "engine/scene/component.h"

// Sets the frame rate, and keeps a smoothed frame time for whoever shows it.
class FPSDisplay : public Component {
public:
    static void Describe(TypeInfo<FPSDisplay>& type);

    void UpdateFPS();
    float deltaTime = 0;

private:
    void OnStart() override;
    void Update() override;

    std::array<int, 4> _fps{30, 60, 120, 1000};
    int _currentFPS = 1;
};
