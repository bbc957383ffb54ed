#pragma once

#include "engine/scene/component.h"

class Toggle;

// Lets only one of the toggles below its object be on. That one cannot be turned off by itself, unless the group
// allows it.
class ToggleGroup : public Component {
public:
    static void Describe(TypeInfo<ToggleGroup>& type);

    // In hierarchy order, inactive ones included.
    std::vector<Ref<Toggle>> Toggles() const;
    // Empty when all are off.
    Ref<Toggle> Selected() const;
    bool AllowsNone() const { return _allowNone; }
    void SetAllowsNone(bool allow) { _allowNone = allow; }

private:
    bool _allowNone = false;
};
