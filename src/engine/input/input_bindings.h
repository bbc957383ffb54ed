#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/input/controls.h"

// Any one of these keys and gamepad buttons works the button.
struct ButtonBinding {
    static void Describe(TypeInfo<ButtonBinding>& type);

    std::vector<EKey> keys;
    std::vector<EPadButton> pad;
};

// Two buttons that pull against each other, and a stick that counts while neither is held.
struct AxisBinding {
    static void Describe(TypeInfo<AxisBinding>& type);

    ButtonBinding negative;
    ButtonBinding positive;
    std::optional<EPadAxis> stick;
};

// The data asset "InputBindings": which keys and gamepad controls stand behind the names that the game asks for.
class InputBindings : public Asset {
public:
    static void Describe(TypeInfo<InputBindings>& type);

    std::map<std::string, ButtonBinding, std::less<>> buttons;
    std::map<std::string, AxisBinding, std::less<>> axes;
    // How far a stick may be off centre, of 1, and still count as resting.
    float deadZone = 0.2f;
};
