#pragma once

#include "engine/core/wired_event.h"
#include "engine/scene/component.h"

class AllegianceTooltipController;
class Label;

// The rank button of the menu's header, which opens and closes the rank panel.
class AllegianceButton : public Component {
public:
    static void Describe(TypeInfo<AllegianceButton>& type);

    WiredEvent<> OnTooltipOpened;
    WiredEvent<> OnTooltipClosed;

private:
    void OnCreate() override;
    void TogglePanel();

    Ref<Label> _allegianceLevelText;
    Ref<AllegianceTooltipController> _allegianceTooltipController;
};
