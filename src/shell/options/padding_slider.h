#pragma once

#include "engine/ui/controls/slider.h"

// A slider that also tells when it is let go.
class PaddingSlider : public Slider {
public:
    static void Describe(TypeInfo<PaddingSlider>& type);

    void OnPointerUp(const PointerEvent& event) override;

    WiredEvent<> OnPointerUpEvent;
};
