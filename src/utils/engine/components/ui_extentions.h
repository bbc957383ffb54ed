#pragma once

#include "events/states/state_interfaces.h"

class Slider;
class Toggle;

// The control takes the state's value once, and from then on writes its own changes to the state. Later changes of the
// state do not move the control.
namespace UiExtentions {

void Sync(Ref<Toggle> t, IValueState<bool>& value);
void Sync(Ref<Slider> t, IValueState<float>& value);

}  // namespace UiExtentions
