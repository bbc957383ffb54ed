#pragma once

#include "engine/scene/component.h"

class AllegianceRequirementTooltip;
class Button;

// The badge on a stage that the player's rank does not yet allow. Tapping it says which rank is needed.
class AllegianceGateNumber : public Component {
public:
    static void Describe(TypeInfo<AllegianceGateNumber>& type);

    // The rank as the player sees it, counted from 1.
    void Show(int requirementLevel);
    void Hide();
    void ShowTooltip();

private:
    void OnStart() override;

    Ref<AllegianceRequirementTooltip> _tooltip;
    Ref<Button> _button;
    int _level = 0;
};
