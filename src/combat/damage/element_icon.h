#pragma once

#include "combat/damage/element.h"
#include "engine/scene/component.h"

class Image;
class Label;

// Shows an element in a menu: its icon and its name.
class ElementIcon : public Component {
public:
    static void Describe(TypeInfo<ElementIcon>& type);

    // `none` has an icon but no name.
    void SetElement(EElement element);

private:
    Ref<Image> _icon;
    Ref<Label> _name;  // With a TextMeshLocalizer.
};
