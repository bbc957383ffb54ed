#pragma once

#include <optional>

#include "engine/scene/component.h"

class Material;
class RectTransform;
class SpriteBatch;

// What a canvas hands to a graphic that is to be drawn. The batch is set to the graphic's own space.
struct Brush {
    SpriteBatch& batch;
    Rect area;
    // From groups and controls above, or from a shadow. It does not include the graphic's own colour.
    Color tint;
    // From the graphic's space to screen pixels.
    Affine toScreen;
    // The part of the screen that masks leave, in pixels.
    std::optional<Rect> clip;
    // The graphic is neither turned nor scaled within a screen canvas, so it is worth aligning to whole pixels.
    bool isAtRest;
};

// Something that a canvas draws in its object's rectangle: the base of Image and Label.
class Graphic : public Component {
public:
    static void Describe(TypeInfo<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    // The material as it was given, which others may share.
    Ref<Material> GetMaterial() const { return _material; }
    void SetMaterial(Ref<Material> material);
    Ref<RectTransform> GetRect() const;

    // A graphic that catches a tap hands it to the nearest pointer handler at or above its object, and hides what lies
    // behind. Being transparent changes nothing. Images catch taps by default and labels do not.
    bool CatchesTaps() const { return _catchesTaps; }
    void SetCatchesTaps(bool catches) { _catchesTaps = catches; }

    virtual void Paint(const Brush& brush) const = 0;
    // Whether a point inside `area` counts as on the graphic.
    virtual bool Covers(Vec2 /*point*/, const Rect& /*area*/) const { return true; }
    // The size that a fitted rectangle takes, given the width that it is held to, if any.
    virtual Vec2 ContentSize(std::optional<float> width) const = 0;

    void OnFieldsChanged() override { MarkLayoutStale(); }

protected:
    explicit Graphic(bool catchesTaps) : _catchesTaps(catchesTaps) {}
    void OnCreate() override;
    // To be called when what ContentSize gives may have changed.
    void MarkLayoutStale() const;

private:
    Color _color;
    Ref<Material> _material;
    bool _catchesTaps;
};
