#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/core/named_enum.h"

class Sprite;

NAMED_ENUM(EBlend, Normal, Additive);

// How a picture is laid on the screen: a blend mode and named parameters. Every material understands all of these, and
// keeps any other name without showing it:
//   "_BlinkStrength" or "_BlinkAmount", "_BlinkColor"   fills the shape with the colour, by 0 to 1
//   "_Strength", "_Color"                               the same again, for a flash
//   "_Shine"                                            a band of light sweeps across
//   "_ColorPalette", "_PaletteKey"                      a colour table; with a key colour, only for that hue
//   "_LUT", "_Contribution"                             a colour table and how much of it, for the screen effect
// A colour table is a sprite that shows, from left to right, what dark to bright becomes.
class Material : public Asset {
public:
    // What the parameters come to.
    struct Effects {
        Color overlay = Color::Clear;  // Premultiplied.
        float shine = 0;
        Ref<Sprite> table;
        float tableWeight = 0;
        Color tableKey;

        bool operator==(const Effects&) const = default;
    };

    static void Describe(TypeInfo<Material>& type);
    // A copy that dies with its holder; of an empty Ref, a plain material.
    static std::unique_ptr<Material> CopyOf(Ref<Material> original);

    EBlend Blend() const { return _blend; }
    void SetBlend(EBlend blend) { _blend = blend; }

    // What was never set reads as 0, white or empty.
    float GetFloat(std::string_view name) const;
    void SetFloat(const std::string& name, float value);
    Color GetColor(std::string_view name) const;
    void SetColor(const std::string& name, Color value);
    Ref<Sprite> GetTexture(std::string_view name) const;
    void SetTexture(const std::string& name, Ref<Sprite> value);

    // Null when pictures are drawn as they are.
    const Effects* ActiveEffects() const;

private:
    template <class T>
    using Parameters = std::map<std::string, T, std::less<>>;

    Effects Resolve() const;

    EBlend _blend = EBlend::Normal;
    Parameters<float> _floats;
    Parameters<Color> _colors;
    Parameters<Ref<Sprite>> _textures;
    mutable Effects _effects;
    mutable bool _isResolved = false;
};
