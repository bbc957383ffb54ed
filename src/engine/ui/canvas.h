#pragma once

#include "engine/core/named_enum.h"
#include "engine/graphics/renderer.h"

class Graphic;
class RectTransform;

NAMED_ENUM(CanvasSpace, screen, world);

// Draws the images and labels on and below its object, parents first, and lays their rectangles out.
//
// A screen canvas covers the window and is scaled so that at least 1280x720 of its units show: it is 1280x960 at 4:3
// and 1680x720 at 21:9. A world canvas is sorted among the sprites, takes its size from its rectangle and its scale
// from its object, and catches no taps. A canvas inside another one shares that one's space but is sorted on its own.
//
// Screen canvases are laid out at the end of every frame. A world canvas is laid out only when something in it has
// changed: a fight has hundreds of them (life bars, floating words), and they seldom change.
class Canvas : public Renderer {
public:
    static constexpr Vec2 ReferenceSize{1280, 720};
    static void Describe(TypeInfo<Canvas>& type);

    // Screen pixels to one unit of a screen canvas.
    static float ScreenScale();
    // The active screen canvases, frontmost first, as they stood when one last came or went, or at the frame's first
    // call.
    static const std::vector<Ref<Canvas>>& FrontToBack();
    // Brings every active canvas's layout up to date, as happens by itself at the end of each frame.
    static void LayOutAll();
    // Has the world canvases at and above `object` laid out again at the end of the frame. Rectangles, layouts and
    // graphics call it when something that a layout reads of them changes.
    static void MarkLayoutStale(const SceneObject& object);
    // A rectangle has come or gone, so any canvas may now lie inside another.
    static void ForgetNesting();

    // The frontmost of this canvas's graphics that catches taps at a point of the screen.
    Ref<Graphic> GraphicAt(Vec2 position) const;

    Rect WorldBounds() const override;
    void Draw(SpriteBatch& batch) override;
    bool IsOverlay() const override;
    bool IsInWorld() const { return _space == CanvasSpace::world; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    void LayOut();
    // Lays out a canvas that was not marked stale all the same, and logs an error if that changed anything.
    void CheckUnchanged(RectTransform& rect) const;
    // Whether a rectangle lies above its own, whose canvas then lays this one out.
    bool IsNested() const;
    void CoverScreen();
    // Its own rectangle, which every frame's layout starts from.
    RectTransform* OwnRect() const;

    CanvasSpace _space = CanvasSpace::screen;
    Ref<RectTransform> _rect;
    bool _layoutIsStale = true;
    mutable bool _isNested = false;
    // Of the rectangles when `_isNested` was found; 0 for never.
    mutable uint64_t _nestingEpoch = 0;
};
