#pragma once

#include "engine/scene/component.h"

class Label;

// A banner that counts down the seconds of a GameEndCountdown message. It is hidden until then.
class EndgameCountdown : public Component {
public:
    static void Describe(TypeInfo<EndgameCountdown>& type);

private:
    void OnCreate() override;
    void Begin(int seconds);
    Routine CountDown();

    int timeLeft = 5;
    Ref<Label> countdown;
    std::string baseText = "Level Cleared!\n\n\n\n\n";
};
