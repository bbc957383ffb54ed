#pragma once

#include "engine/scene/component.h"

// While enabled, the image or label of its object is drawn a second time underneath, shifted and in one colour.
class Shadow : public Component {
public:
    static void Describe(TypeInfo<Shadow>& type);

    Color GetColor() const { return _color; }
    Vec2 Offset() const { return _offset; }

private:
    Color _color{0, 0, 0, 0.35f};
    Vec2 _offset{0, -5};
};
