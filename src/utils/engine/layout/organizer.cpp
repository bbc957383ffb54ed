/*
 * Measures a rectangle's children, divides the free room into spacing and leftover, and places the
 * children one after another. Organize does the measuring and PlaceChildren the moving, and both
 * skip ignored children. The totals it stores are what OrganizerBackground copies into its own
 * rectangle, so a backdrop shows the layout that ran last before its update.
 */
#include "utils/engine/layout/organizer.h"

#include "engine/reflection/describe.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_codecs.h"

REGISTER_TYPE(Organizer) {
    FIELD(_type);
    FIELD(_sort);
    FIELD(_countInactive);
    FIELD(_align);
    FIELD(_margin);
    FIELD(_minimumSpacing);
    FIELD(_maximumSpacing);
    FIELD(_ignoreList);
}

REGISTER_TYPE(OrganizerBackground) {
    FIELD(_organizer);
    FIELD(_rt);
    FIELD(_getTotalWidth);
    FIELD(_getTotalHeight);
}

REGISTER_TYPE(AnimatedOrganizer) {
    FIELD(_offset);
    FIELD(_direction);
    FIELD(_siblings);
}

namespace {

Ref<RectTransform> RectOf(const SceneObject& object) { return RectTransform::Find(object); }

// The size a child takes up in its parent's units, since the rectangle's own size leaves out the
// local scale.
Vec2 ScaledSize(const SceneObject& object) { return ToVec2(object.LocalScale()) * RectOf(object)->Size(); }

}  // namespace

void Organizer::Organize() {
    // Raised before anything is read, so a listener can still change the children or the sort for
    // this layout.
    _beforeOrganize.Trigger();
    int count = Owner().ChildCount();
    Vec2 total(0, 0);
    Vec2 largest(0, 0);
    for (const auto& child : Owner().ChildList()) {
        if (IsIgnored(*child)) continue;
        if (_countInactive || child->IsActive()) {
            total += ScaledSize(*child);
            largest = glm::max(largest, ScaledSize(*child));
        } else {
            --count;
        }
    }
    if (count > 0) total += 2 * _margin;
    _totalWidth = total.x;
    _totalHeight = total.y;
    if (count == 0) return;

    const Rect area = RectOf(Owner())->LocalRect();
    // Negative when the children need more than the rectangle has. The spacing then turns negative
    // too if the limits allow it, and the children overlap.
    Vec2 leftover = area.Size() - total;
    Vec2 spacing(0, 0);
    if (const auto gaps = static_cast<float>(count - 1); gaps > 0) {
        const Vec2 share = leftover / gaps;
        spacing = {Clamp(share.x, _minimumSpacing, _maximumSpacing), Clamp(share.y, _minimumSpacing, _maximumSpacing)};
        // What the limits kept out of the spacing. With 40 free, three children and a maximum of
        // 10, the share is 20, the spacing 10, and (20 - 10) * 2 = 20 is left for the alignment.
        // With the default limits nothing is left along the line. A single child has no gaps, so
        // all the free room goes to the alignment.
        leftover = (share - spacing) * gaps;
    }

    // Across a row or a column, the children line up on the middle of the largest.
    Vec2 start = area.Min() + _margin;
    if (_type == EOrganizerType::HORIZONTAL) {
        start.y = area.y + largest.y / 2 - _margin;
        leftover.y = area.height - largest.y;
    } else if (_type == EOrganizerType::VERTICAL) {
        start.x += largest.x / 2;
        leftover.x = area.width - largest.x;
    }
    PlaceChildren(start + leftover * _align.at, spacing);
    _afterOrganize.Trigger();
}

bool Organizer::IsIgnored(const SceneObject& child) const { return std::ranges::count(_ignoreList, RectOf(child)) > 0; }

void Organizer::PlaceChildren(Vec2 position, Vec2 spacing) {
    // One on the axes along which children follow each other, zero on the other, where all keep
    // the same coordinate.
    const Vec2 advance(_type == EOrganizerType::VERTICAL ? 0 : 1, _type == EOrganizerType::HORIZONTAL ? 0 : 1);
    const int count = Owner().ChildCount();
    for (int i = 0; i < count; ++i) {
        SceneObject& child = *Owner().Child(_sort == EOrganizerSort::DIRECT ? i : count - 1 - i);
        if (!child.IsActive() || IsIgnored(child)) continue;
        const Vec2 size = ScaledSize(child);
        // `position` is the child's lower edge, but a rectangle is placed by its pivot: a width of
        // 40 with its pivot at 0.5 and its edge at 10 goes to 30.
        child.SetLocalPosition(ToVec3(position + advance * size * RectOf(child)->Pivot()));
        position += advance * (size + spacing);
    }
}

void OrganizerBackground::Update() {
    if (!_organizer) return;
    const Vec2 size = _rt->Size();
    // An axis that is not asked for is written back with the size it already had.
    _rt->SetSize({_getTotalWidth ? _organizer->TotalWidth() : size.x, _getTotalHeight ? _organizer->TotalHeight() : size.y});
}

void AnimatedOrganizer::CheckSiblings() { _siblings = Owner().GetComponentsInChildren<RectTransform>(); }
