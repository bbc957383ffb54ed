/*
 * Stores named parameters and boils them down to the few effects that drawing needs. The setters
 * only mark the result stale; ActiveEffects works it out on the next call and keeps it until
 * another setter runs.
 */
#include "engine/graphics/material.h"

#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"

namespace {

template <class Map>
typename Map::mapped_type ValueOrDefault(const Map& parameters, std::string_view name) {
    // Reading an unknown name adds no entry to the map.
    const auto found = parameters.find(name);
    return found == parameters.end() ? typename Map::mapped_type() : found->second;
}

Color LayOver(Color below, Color color, float strength) {
    // The colour below is premultiplied and the one laid on it is not. Red with alpha 0.5 at
    // strength 1 over nothing gives red 0.5 and alpha 0.5.
    const float cover = Clamp01(strength) * color.a;
    return below * (1 - cover) + color.WithAlpha(1) * cover;
}

}  // namespace

REGISTER_TYPE(Material) {
    FIELD_AS("blend", _blend);
    FIELD_AS("floats", _floats);
    FIELD_AS("colors", _colors);
    FIELD_AS("textures", _textures);
}

std::unique_ptr<Material> Material::CopyOf(Ref<Material> original) {
    auto copy = std::make_unique<Material>();
    if (original) {
        // The resolved effects are not among the described fields, so the copy works out its own
        // on first use.
        TypeOf<Material>().Copy(copy.get(), original.Get(), {});
        copy->SetName(original->Name());
    }
    return copy;
}

float Material::GetFloat(std::string_view name) const { return ValueOrDefault(_floats, name); }
Color Material::GetColor(std::string_view name) const { return ValueOrDefault(_colors, name); }
Ref<Sprite> Material::GetTexture(std::string_view name) const { return ValueOrDefault(_textures, name); }

void Material::SetFloat(const std::string& name, float value) {
    _floats[name] = value;
    _isResolved = false;
}

void Material::SetColor(const std::string& name, Color value) {
    _colors[name] = value;
    _isResolved = false;
}

void Material::SetTexture(const std::string& name, Ref<Sprite> value) {
    _textures[name] = value;
    _isResolved = false;
}

const Material::Effects* Material::ActiveEffects() const {
    if (!_isResolved) _effects = Resolve();
    _isResolved = true;
    // Points into this material, so what it shows changes when the effects are resolved again.
    return _effects.overlay.a > 0 || _effects.shine > 0 || _effects.tableWeight > 0 ? &_effects : nullptr;
}

Material::Effects Material::Resolve() const {
    Effects effects;
    const float blink = std::max(GetFloat("_BlinkStrength"), GetFloat("_BlinkAmount"));
    effects.overlay = LayOver(effects.overlay, GetColor("_Color"), GetFloat("_Strength"));
    // Laid on second, so an opaque blink at full strength hides the flash.
    effects.overlay = LayOver(effects.overlay, GetColor("_BlinkColor"), blink);
    effects.shine = Clamp01(GetFloat("_Shine"));
    // A palette wins over "_LUT", which is then ignored along with "_Contribution".
    if (const auto palette = GetTexture("_ColorPalette")) {
        effects.table = palette;
        effects.tableWeight = 1;
        effects.tableKey = GetColor("_PaletteKey");
    } else if (const auto table = GetTexture("_LUT")) {
        effects.table = table;
        // Left unset, this is 0 and the table has no effect.
        effects.tableWeight = Clamp01(GetFloat("_Contribution"));
    }
    return effects;
}
