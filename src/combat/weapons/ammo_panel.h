#pragma once

#include "engine/scene/component.h"

class Label;

// Shows the rounds left and the rounds that fit.
class AmmoPanel : public Component {
public:
    static void Describe(TypeInfo<AmmoPanel>& type);

    void UpdateAmmo(int current, int max);

private:
    Ref<Label> _currentAmmo;
    Ref<Label> _maxAmmo;
};
