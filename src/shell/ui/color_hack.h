#pragma once

#include "engine/scene/component.h"

class Image;

// Lets an animation make an image blink: a clip keys `_blinkAmount`, which goes to the image's material.
class ColorHack : public Component {
public:
    static void Describe(TypeInfo<ColorHack>& type);

private:
    void Update() override;

    Ref<Image> _renderer;
    float _blinkAmount = 0;
};
