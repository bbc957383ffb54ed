#pragma once

#include "engine/scene/component.h"

// Makes its object spring up to full size whenever it is shown, on unscaled time.
class PopIn : public Component {
public:
    static void Describe(TypeInfo<PopIn>& type);

private:
    void OnEnable() override;

    float _from = 0.8f;
    float _seconds = 0.22f;
};
