/*
 * Finds its toggles anew at each call and keeps no list, so changes in the hierarchy need no
 * bookkeeping.
 */
#include "engine/ui/controls/toggle_group.h"

#include "engine/reflection/describe.h"
#include "engine/ui/controls/toggle.h"

REGISTER_TYPE(ToggleGroup) { FIELD_AS("allowNone", _allowNone); }

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
    auto toggles = Owner().GetComponentsInChildren<Toggle>(Search::IncludeInactive);
    // Leaves out toggles that belong to a nearer group. A disabled group gets an empty list.
    std::erase_if(toggles, [this](const Ref<Toggle>& toggle) { return toggle->Group() != this; });
    return toggles;
}

Ref<Toggle> ToggleGroup::Selected() const {
    for (const auto& toggle : Toggles())
        if (toggle->IsOn()) return toggle;
    return {};
}
