#pragma once

#include <string>

#include "engine/scene/component.h"

class IngredientTooltip;

// Says what a mark means when it is pressed, in the tooltip that the loot icons use: a title and a line.
class Legend : public Component {
public:
    static void Describe(TypeInfo<Legend>& type);

private:
    void OnCreate() override;
    void Explain();

    Ref<IngredientTooltip> _tooltip;
    std::string _title;  // Text codes.
    std::string _text;
};
