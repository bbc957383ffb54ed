#pragma once

#include "engine/scene/component.h"

class Dropdown;

// Lets a drop-down choose the culture. Its options must be the supported cultures, in their order.
class LanguageDropdownManager : public Component {
public:
    static void Describe(TypeInfo<LanguageDropdownManager>& type);

private:
    void OnStart() override;

    Ref<Dropdown> _dropdown;
};
