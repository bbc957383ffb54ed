#pragma once

#include <span>

#include "engine/ui/alignment.h"
#include "engine/ui/rect_transform.h"

// Arranges the active children of its object. It works one axis at a time, widths first, because the height of a text
// depends on its width. A child whose rectangle says "ignoreLayout" is left alone.
//
// A child is moved only when its slot changes, so it can be animated in between.
class LayoutGroup : public Component {
public:
    static void Describe(TypeInfo<LayoutGroup>& type);

    void SetPadding(Insets padding);
    void SetAlignment(Alignment alignment);
    void OnFieldsChanged() override { MarkStale(); }

protected:
    using Items = std::span<RectTransform* const>;

    // The room that the items need along an axis, without padding. `inner` is the room that there is now.
    virtual float Measure(Items items, int axis, Vec2 inner) const = 0;
    virtual void Arrange(Items items, int axis, Vec2 inner) const = 0;

    static float SizeOf(const RectTransform& item, int axis);
    static bool HasOwnSize(const RectTransform& item, int axis) { return item._size[axis] > 0; }
    static float GrowthOf(const RectTransform& item) { return item._grow; }
    // How much of `spare` room goes before the items.
    float Lead(float spare, int axis) const;
    // `start` counts from the left or top padding.
    void Put(RectTransform& item, int axis, float start, float size) const;
    // To be called when a setting changes.
    void MarkStale() const;

private:
    friend class LayoutPass;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Insets _padding;
    Alignment _align;
};
