/*
 * Solves sizes and then places rectangles, from a root down. Solve handles a rectangle and the
 * layouts chained below it, measuring from the leaves up and arranging from the top down. Visit
 * then places each rectangle in its parent's area and starts a new Solve wherever such a chain has
 * ended. PlaceChildren makes the same walk without solving.
 */
#include "engine/ui/layout/layout_pass.h"

#include <limits>

#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_group.h"

void LayoutPass::Run(RectTransform& root) {
    Solve(root);
    Visit(root, root.ParentArea());
}

void LayoutPass::PlaceBelow(const RectTransform& rect) {
    if (rect.Owner().ChildCount() > 0) PlaceChildren(rect.Owner(), rect.LocalRect());
}

void LayoutPass::ForgetSlots(const SceneObject& object) {
    for (const auto& child : object.ChildList()) {
        // With no slot to compare with, LayoutGroup::Put places the child anew even if the result
        // is the same as before.
        if (RectTransform* rect = RectTransform::Find(*child)) rect->_slot = {};
        ForgetSlots(*child);
    }
}

std::vector<float> LayoutPass::Outcome(const RectTransform& root) {
    std::vector<float> outcome;
    Record(root.Owner(), outcome);
    return outcome;
}

void LayoutPass::Record(const SceneObject& object, std::vector<float>& outcome) {
    // Stands for a value that is not set, so that it differs from 0 and each rectangle still adds
    // six numbers.
    constexpr float None = std::numeric_limits<float>::lowest();
    for (const auto& child : object.ChildList()) {
        if (const RectTransform* rect = RectTransform::Find(*child)) {
            const Vec3 local = child->LocalPosition();
            outcome.insert(outcome.end(), {local.x, local.y});
            for (int axis : {0, 1}) {
                outcome.push_back(rect->_drivenSize[axis].value_or(None));
                outcome.push_back(rect->_slot[axis].value_or(None));
            }
        }
        Record(*child, outcome);
    }
}

// Settles a rectangle together with all that hangs from it by an unbroken chain of layouts.
void LayoutPass::Solve(RectTransform& rect) {
    if (!rect._layout && rect._fit == Fit::none) return;
    // The widths of the whole chain are final before any height is measured, since a text's height
    // depends on its width.
    for (int axis : {0, 1}) {
        Measure(rect, axis, Fits(rect, axis));
        Arrange(rect, axis);
    }
}

void LayoutPass::Visit(RectTransform& rect, const Rect& parent) {
    rect.PlaceWithin(parent);
    if (rect.Owner().ChildCount() > 0) VisitChildren(rect.Owner(), rect.RectWithin(parent), bool(rect._layout));
}

void LayoutPass::VisitChildren(const SceneObject& object, const Rect& area, bool hasLayout) {
    for (const auto& child : object.ChildList()) {
        if (!child->IsActiveSelf()) continue;
        RectTransform* rect = RectTransform::Find(*child);
        if (!rect) {
            // An object without a rectangle passes the area on. Its children are not items of the
            // layout above, so they must be solved themselves.
            VisitChildren(*child, area, false);
            continue;
        }
        // Items of a layout were solved along with it. Solving them again could replace the size
        // that the layout gave them.
        if (!hasLayout || rect->_ignoreLayout) Solve(*rect);
        Visit(*rect, area);
    }
}

void LayoutPass::PlaceChildren(const SceneObject& object, const Rect& area) {
    for (const auto& child : object.ChildList()) {
        if (!child->IsActiveSelf()) continue;
        RectTransform* rect = RectTransform::Find(*child);
        if (rect) rect->PlaceWithin(area);
        PlaceChildren(*child, rect ? rect->RectWithin(area) : area);
    }
}

void LayoutPass::Measure(RectTransform& rect, int axis, bool fits) {
    const auto items = ItemsOf(rect);
    for (RectTransform* item : items) {
        // Drops the size from the last pass, or an item that had been stretched would be measured
        // by it and could not shrink again.
        item->_drivenSize[axis].reset();
        // Items come before their parent, whose content is made up of their sizes. An item with no
        // size of its own is fitted even if it does not ask for it.
        Measure(*item, axis, Fits(*item, axis) || item->_size[axis] == 0);
    }
    if (!fits) return;

    float content = 0;
    if (const LayoutGroup* layout = rect._layout.Get()) {
        const Vec2 padding = layout->_padding.Total();
        content = layout->Measure(items, axis, rect.Size() - padding) + padding[axis];
    } else if (const auto graphic = rect.GetComponent<Graphic>()) {
        // The height is asked for at the width settled in the pass before, and the width without a
        // limit.
        content = graphic->ContentSize(axis == 1 ? std::optional(rect.Size().x) : std::nullopt)[axis];
    }
    // The rectangle's own size is a minimum: content of 80 in a size of 100 gives 100.
    rect._drivenSize[axis] = std::max(content, rect._size[axis]);
}

void LayoutPass::Arrange(RectTransform& rect, int axis) {
    const auto items = ItemsOf(rect);
    // ItemsOf returns nothing for a rectangle without a layout, so _layout is set below this line.
    if (items.empty()) return;
    rect._layout->Arrange(items, axis, rect.Size() - rect._layout->_padding.Total());
    // Comes after the layout has given the items their sizes, which their own layouts divide up in
    // turn.
    for (RectTransform* item : items) Arrange(*item, axis);
}

bool LayoutPass::Fits(const RectTransform& rect, int axis) {
    return rect._fit == Fit::both || rect._fit == (axis == 0 ? Fit::width : Fit::height);
}

std::vector<RectTransform*> LayoutPass::ItemsOf(const RectTransform& rect) {
    std::vector<RectTransform*> items;
    if (!rect._layout) return items;
    // The order of the children is the order in which the layout places them.
    for (const auto& child : rect.Owner().ChildList()) {
        RectTransform* item = child->IsActiveSelf() ? RectTransform::Find(*child) : nullptr;
        if (item && !item->_ignoreLayout) items.push_back(item);
    }
    return items;
}
