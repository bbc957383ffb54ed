/*
 * Colours a tab button by whether it is selected, and sends its tab type to the listeners when it
 * is pressed. Enabling reads the toggle again, so the colours match its state.
 */
#include "shell/options/options_tabs.h"

#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(OptionsSelectionButton) {
    BASE(SelectionButton);
    FIELD(_optionsType);
    FIELD(_selectedIconColor);
    FIELD(_selectedBGColor);
    FIELD(_unselectedColor);
}

REGISTER_TYPE(OptionsContentType) { FIELD(_optionsType); }

void OptionsSelectionButton::OnEnable() {
    SelectionButton::OnEnable();
    ShowSelected(_toggle->IsOn());
}

void OptionsSelectionButton::CallAction() {
    SelectionButton::CallAction();
    OnOptionsClicked.Invoke(_optionsType);
    // Comes last, so the selected colours replace whatever the calls above left.
    ShowSelected(true);
}

void OptionsSelectionButton::ShowSelected(bool selected) {
    _icon->SetColor(selected ? _selectedIconColor : Color::White);
    _background->SetColor(selected ? _selectedBGColor : _unselectedColor);
}
