#pragma once

#include <vector>

#include "engine/scene/component.h"

class Label;

// The text labels of one row of a weapon's attributes.
class WeaponAttributesDisplayElement : public Component {
public:
    static void Describe(TypeInfo<WeaponAttributesDisplayElement>& type);

    const std::vector<Ref<Label>>& TextElements() const { return _textElements; }
    void SetTextElements(std::vector<Ref<Label>> value) { _textElements = std::move(value); }

private:
    std::vector<Ref<Label>> _textElements;
};
