/*
 * Hands the release to the base slider first and then tells the listeners.
 */
#include "shell/options/padding_slider.h"

#include "engine/reflection/describe.h"

REGISTER_TYPE(PaddingSlider) { BASE(Slider); }

void PaddingSlider::OnPointerUp(const PointerEvent& event) {
    Slider::OnPointerUp(event);
    OnPointerUpEvent.Invoke();
}
