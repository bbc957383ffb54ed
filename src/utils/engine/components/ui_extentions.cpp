/*
 * Copies a state's value into a control, then lets the control write to it; adding the listener
 * last keeps that first copy from going back through the state's setter.
 */
#include "utils/engine/components/ui_extentions.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"

void UiExtentions::Sync(Ref<Toggle> t, IValueState<bool>& value) {
    if (!t) return;
    t->SetOn(value.Value());
    t->OnValueChanged().AddListener(Bind(&value, &IValueState<bool>::Setter));
}

void UiExtentions::Sync(Ref<Slider> t, IValueState<float>& value) {
    if (!t) return;
    t->SetValue(value.Value());
    t->OnValueChanged().AddListener(Bind(&value, &IValueState<float>::Setter));
}
