#pragma once

#include <string>

#include "engine/scene/component.h"

class Label;

// A tooltip over a button that is not open yet: shown when the button is pressed, it says what opens it and goes
// again by itself.
class LockedHint : public Component {
public:
    static void Describe(TypeInfo<LockedHint>& type);

    void Show(const std::string& text);

private:
    Routine HideLater();

    Ref<Label> _label;
    float _seconds = 3;
};
