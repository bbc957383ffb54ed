#pragma once

#include "engine/scene/component.h"

// Cuts everything below its object to the object's rectangle, for the eye and for taps alike. The cut is always
// upright on screen. A nested canvas escapes it.
class Mask : public Component {
public:
    static void Describe(TypeInfo<Mask>& type);

private:
    void OnCreate() override;
};
