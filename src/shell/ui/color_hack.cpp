/*
 * Pushes the animated _blinkAmount to the image's material on each Update, changed or not.
 */
#include "shell/ui/color_hack.h"

#include "engine/graphics/material.h"
#include "engine/reflection/describe.h"
#include "engine/ui/image.h"

REGISTER_TYPE(ColorHack) {
    FIELD(_renderer);
    FIELD(_blinkAmount);
}

void ColorHack::Update() { _renderer->GetMaterial()->SetFloat("_BlinkAmount", _blinkAmount); }
