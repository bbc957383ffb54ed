#include "progress/stages/allegiance_gate_number.h"

#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "meta/allegiance/allegiance_requirement_tooltip.h"

REGISTER_TYPE(AllegianceGateNumber) {
    FIELD(_tooltip);
    FIELD(_button);
}

void AllegianceGateNumber::OnStart() { _button->OnClick().AddListener(Bind(this, &AllegianceGateNumber::ShowTooltip)); }

void AllegianceGateNumber::Show(int requirementLevel) {
    _level = requirementLevel;
    Owner().SetActive(true);
}

void AllegianceGateNumber::Hide() { Owner().SetActive(false); }

// The stage opens at one rank below its number (the number the gate shows), and the tooltip names the rank after
// the one it is given: so it is given one less, and tells the same rank as the gate.
void AllegianceGateNumber::ShowTooltip() { _tooltip->Show(_level - 1, false, false); }
