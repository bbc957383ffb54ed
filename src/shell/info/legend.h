#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"

class IngredientTooltip;

// Says what a mark means in the tooltip that the loot icons use, a title and a line: when it is pressed, and while the
// mouse rests on it.
class Legend : public Component, public PointerHandler {
public:
    static void Describe(TypeInfo<Legend>& type);

    void OnPointerEnter(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void Update() override;
    void Explain();
    bool Show();
    void HideHovered();

    Ref<IngredientTooltip> _tooltip;
    std::string _title;  // Text codes.
    std::string _text;

    bool _isHovered = false;  // shown for the mouse resting on the mark, and hidden when it leaves
};
