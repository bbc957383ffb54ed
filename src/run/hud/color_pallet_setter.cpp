/*
 * Puts a colour table into the sprite's material at the start, and swaps in a second one when the
 * StatsController found among its parents reports a death.
 */
#include "run/hud/color_pallet_setter.h"

#include "combat/damage/stats_controller.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(ColorPalletSetter) {
    FIELD(_colorPalette);
    FIELD(_secondaryColorPalette);
}

namespace {
constexpr const char* PaletteParameter = "_ColorPalette";
}

void ColorPalletSetter::OnStart() {
    _material = GetComponent<SpriteRenderer>()->GetMaterial();
    _material->SetTexture(PaletteParameter, _colorPalette);
    // A body shown outside a fight has no one to die.
    if (!_secondaryColorPalette) return;
    // Reached only with a second table: without one nothing listens, and the first stays on after
    // death.
    if (const auto stats = GetComponentInParent<StatsController>()) stats->OnDeath.AddListener(Bind(this, &ColorPalletSetter::OnDeath));
}

void ColorPalletSetter::OnDeath() { _material->SetTexture(PaletteParameter, _secondaryColorPalette); }
