#pragma once

#include <array>
#include <optional>

#include "engine/core/named_enum.h"
#include "engine/scene/component.h"

class LayoutGroup;

// The part of the parent's rectangle that a rectangle hangs from, 0 to 1 with y up. Where `min` and `max` differ, the
// rectangle stretches. In content: a name such as "top-left" or "stretch", [x, y] or [minX, minY, maxX, maxY].
struct Anchors {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};
};

// Room kept at the four edges. In content: one number, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
    Vec2 low{0, 0};   // left, bottom
    Vec2 high{0, 0};  // right, top

    Vec2 Total() const { return low + high; }
};

// Which sides of a rectangle follow its content: the text of a label, the children of a layout, an image's sprite.
NAMED_ENUM(Fit, none, width, height, both);

// The rectangle of a UI object, placed within the nearest rectangle above it. It keeps the object's local position at
// its pivot, and follows when the object is moved by other means. See docs/ui.md.
//
// Under a screen canvas, world coordinates are screen pixels from the lower left corner.
//
// In a language written from the right, each rectangle is placed as the mirror image of what its fields say, across
// the middle of its parent: "left" is then the right, `at` and the pivot count from the right, and a row begins at
// the right. Its fields, and all that code reads and sets of it, stay as they are. A rectangle that is `leftToRight`
// lays out what it holds as written, in every language (a picture, a gauge, a coin and its number); it is itself
// placed mirrored all the same. Nothing under a world canvas is mirrored.
class RectTransform final : public Component {
public:
    static void Describe(TypeInfo<RectTransform>& type);
    // The object's rectangle, which is added when there is none.
    static Ref<RectTransform> Of(SceneObject& object);
    // The same without adding; quick enough for walks over whole screens.
    static RectTransform* Find(const SceneObject& object);

    Anchors GetAnchors() const;
    // The rectangle keeps its offsets, so it moves with its anchors. The pivot stays.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot);

    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size);
    // The size less the span of the anchors: simply the size, where the rectangle does not stretch.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 delta);
    // From the lower left anchor to the lower left corner, and likewise for the upper right.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }

    // In the object's own space, whose origin is the pivot.
    Rect LocalRect() const;
    // The upright box round the rectangle.
    Rect WorldRect() const;
    Vec2 WorldToLocal(Vec2 point) const { return ToVec2(Owner().InverseTransformPoint(ToVec3(point))); }
    Ref<RectTransform> ParentRect() const;
    // Whether the rectangle is placed mirrored within its parent, and whether what it holds is.
    bool IsMirrored() const;
    bool MirrorsContent() const;

    // Layouts are brought up to date at the end of every frame. This does it now, for this object and all below it.
    void RebuildLayout();

    void OnParentChanged() override;
    void OnFieldsChanged() override {
        _mirrorMemo = {};
        Place();
    }
    void OnChildrenChanged() override;

private:
    friend class Canvas;
    friend class LayoutGroup;
    friend class LayoutPass;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool Stretches(int axis) const;
    Rect RectWithin(const Rect& parent) const;
    Vec2 AnchorPointIn(const Rect& parent) const;
    Vec2 MarginShift() const;
    Rect ParentArea() const;
    Vec2 OwnSizeDelta() const;
    // Takes over a move that the object has made behind the rectangle's back.
    Vec2 AtWithin(const Rect& parent) const;
    // Turns the defaults that depend on other fields into values, before those fields change.
    void FixDefaults();
    void Assign(Vec2 anchoredPosition, Vec2 sizeDelta);
    void SetOffsets(Vec2 min, Vec2 max);
    void PlaceWithin(const Rect& parent);
    // Moves the object, and those below it, to where the fields say.
    void Place();

    std::optional<Anchors> _anchors;
    std::optional<Vec2> _pivot;
    Vec2 _size{0, 0};  // As asked for, before any layout has had its say.
    Vec2 _at{0, 0};
    Insets _margin;
    // A side that stretches grows no larger than this (0: as large as its parent), about its pivot.
    Vec2 _maxSize{0, 0};
    Fit _fit = Fit::none;
    float _grow = 0;
    bool _ignoreLayout = false;
    bool _leftToRight = false;

    // The local position last given to the object.
    Vec2 _placed{0, 0};
    // For each axis, what content fitting, a layout or the screen has decided.
    std::array<std::optional<float>, 2> _drivenSize;
    std::array<std::optional<float>, 2> _slot;
    Ref<LayoutGroup> _layout;

    // Whether what it holds is mirrored, worked out once a frame: every rectangle asks it of its parent many times.
    struct MirrorMemo {
        int64_t frame = -1;
        uint32_t language = 0;
        const SceneObject* parent = nullptr;
        bool mirrors = false;
    };
    mutable MirrorMemo _mirrorMemo;
};
