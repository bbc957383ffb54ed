#pragma once

#include <array>
#include <deque>

#include "engine/scene/component.h"

class Label;

// Shows the frame rate on a label. It measures in game time, so the figure stands still while the game is paused.
class RichTextFpsCounter : public Component {
public:
    static void Describe(TypeInfo<RichTextFpsCounter>& type);

private:
    static constexpr int kHighestRate = 249;

    void Update() override;
    const std::string& TextOfRate(int rate);

    float _sampleSecond = 0.5f;
    Ref<Label> _textMesh;
    std::deque<float> _frame;
    std::array<std::string, kHighestRate + 1> _fpsCounterStrings;
};
