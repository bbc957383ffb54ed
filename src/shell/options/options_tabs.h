#pragma once

#include "engine/core/named_enum.h"
#include "shell/ui/selection_button.h"

// The tabs of the options screen. A tab's title is the text of its name followed by "OptionsTab".
NAMED_ENUM(OptionsType, Accessibility, General, Audio);

// The button of one tab.
class OptionsSelectionButton : public SelectionButton {
public:
    static void Describe(TypeInfo<OptionsSelectionButton>& type);

    OptionsType OptionType() const { return _optionsType; }

    WiredEvent<OptionsType> OnOptionsClicked;

private:
    void OnEnable() override;
    void CallAction() override;
    void CallVisualAction() override { ShowSelected(false); }
    void ShowSelected(bool selected);

    OptionsType _optionsType = OptionsType::Accessibility;
    Color _selectedIconColor;
    Color _selectedBGColor;
    Color _unselectedColor;
};

// Marks the panel that a tab shows.
class OptionsContentType : public Component {
public:
    static void Describe(TypeInfo<OptionsContentType>& type);

    OptionsType GetOptionsType() const { return _optionsType; }

private:
    OptionsType _optionsType = OptionsType::Accessibility;
};
