#pragma once

#include "engine/core/named_enum.h"
#include "engine/ui/graphic.h"

class Sprite;

// The way in which an image grows with its fill amount. `radial` runs clockwise from the top.
NAMED_ENUM(FillMethod, none, horizontal, vertical, radial);

// A sprite in a rectangle, or a plain colour when there is no sprite. A sprite that has a border is sliced, so that
// its corners keep their size. Where the screen is laid out from the right, a horizontal fill grows from the right, and
// a sprite that `pointsAlongReading` (back, next) is drawn mirrored.
class Image : public Graphic {
public:
    static void Describe(TypeInfo<Image>& type);
    Image() : Graphic(true) {}

    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite);
    // Shown in place of the sprite while it is set. Buttons use it for their unavailable look.
    void SetOverrideSprite(Ref<Sprite> sprite);
    // Gives the rectangle the size at which the sprite was drawn.
    void SetNativeSize();

    // 0 to 1. It shows only when the image has a fill method.
    float FillAmount() const { return _amount; }
    void SetFillAmount(float amount) { _amount = Clamp01(amount); }
    // Above 0, taps on pixels that are more transparent than this fall through.
    void SetAlphaHitThreshold(float threshold) { _alphaHitThreshold = threshold; }

    void Paint(const Brush& brush) const override;
    bool Covers(Vec2 point, const Rect& area) const override;
    Vec2 ContentSize(std::optional<float> width) const override;

private:
    const Sprite* Shown() const;
    bool IsMirrored() const;
    Rect DrawnArea(const Rect& area) const;
    void PaintRadial(SpriteBatch& batch, const Rect& area, Color color) const;

    Ref<Sprite> _sprite;
    Ref<Sprite> _overrideSprite;
    bool _keepAspect = false;
    bool _tiled = false;
    float _pixelSize = 1;
    FillMethod _fill = FillMethod::none;
    bool _reverseFill = false;
    bool _pointsAlongReading = false;
    float _amount = 1;
    float _alphaHitThreshold = 0;
};
