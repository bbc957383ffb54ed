/*
 * Shows the current culture's index in a drop-down, then loads the culture of whichever index is
 * chosen.
 */
#include "utils/localization/labels/language_dropdown_manager.h"

#include "engine/reflection/describe.h"
#include "engine/ui/controls/dropdown.h"
#include "utils/localization/qev_localization_interpreter.h"
#include "utils/localization/rosetta_stone.h"

REGISTER_TYPE(LanguageDropdownManager) { FIELD(_dropdown); }

void LanguageDropdownManager::OnStart() {
    // Set before the listener is added, so that showing the present culture does not load it
    // again.
    _dropdown->SetValue(RosettaStone::CurrentInterpreter().CurrentReference()->CultureIndex());
    _dropdown->OnValueChanged().AddListener(Bind(this, [](int index) { RosettaStone::LoadCulture(index); }));
    _dropdown->RefreshShownValue();
}
