/*
 * Works out where a rectangle lies from its fields and its parent's area, and writes that to the
 * object's local position. The setters gather in Assign, which stores fields and calls Place;
 * Place moves the object through PlaceWithin, then those below it, and marks the layout stale.
 * `_placed` remembers the position last settled on. Where the object's own position differs from
 * it, something else moved the object, and AtWithin turns that move back into `_at`. Sizes run
 * through RectWithin, where a driven size replaces the one from the fields.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/layout_pass.h"
#include "engine/ui/text/text_language.h"
#include "engine/ui/ui_codecs.h"

REGISTER_TYPE(RectTransform) {
    FIELD_AS("anchor", _anchors);
    FIELD_AS("pivot", _pivot);
    FIELD_AS("at", _at);
    FIELD_AS("size", _size);
    FIELD_AS("margin", _margin);
    FIELD_AS("maxSize", _maxSize);
    FIELD_AS("fit", _fit);
    FIELD_AS("grow", _grow);
    FIELD_AS("ignoreLayout", _ignoreLayout);
    FIELD_AS("leftToRight", _leftToRight);
    // Not for content: without it, a copy would take its object's position for a move made by the game.
    FIELD_AS("placed", _placed);
    METHOD(RebuildLayout);
}

Ref<RectTransform> RectTransform::Of(SceneObject& object) {
    if (RectTransform* rect = Find(object)) return rect;
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::Find(const SceneObject& object) {
    // Comparing the exact type is enough because the class is final, and it spares a dynamic_cast
    // for each component.
    const Type& type = TypeOf<RectTransform>();
    for (const auto& component : object.ComponentList())
        if (&component->GetType() == &type) return static_cast<RectTransform*>(component.get());
    return nullptr;
}

Anchors RectTransform::GetAnchors() const {
    if (_anchors) return *_anchors;
    // Without anchors of its own, a rectangle with a size or a fit hangs from the parent's centre,
    // and one with neither fills the parent.
    const bool hasSize = _size != Vec2(0) || _fit != Fit::none;
    return hasSize ? Anchors() : Anchors{{0, 0}, {1, 1}};
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Must come first: the default pivot depends on the anchors about to change, and the next line
    // needs `_anchors` to hold a value.
    FixDefaults();
    if (_anchors->min == min && _anchors->max == max) return;
    const Vec2 position = AnchoredPosition(), delta = OwnSizeDelta();
    _anchors = {min, max};
    Assign(position, delta);
}

Vec2 RectTransform::Pivot() const {
    if (_pivot) return *_pivot;
    const Anchors anchors = GetAnchors();
    const auto along = [&](int axis) {
        // Anchors at the point (0, 1) give the pivot (0, 1), so the rectangle sits inside that
        // corner. A point at 0.3, or a stretching side, gives 0.5.
        const bool atEdge = !Stretches(axis) && (anchors.min[axis] == 0 || anchors.min[axis] == 1);
        return atEdge ? anchors.min[axis] : 0.5f;
    };
    return {along(0), along(1)};
}

void RectTransform::SetPivot(Vec2 pivot) {
    // Read before the pivot changes, as margins and stretching anchors count from it. With point
    // anchors the pivot stays put and the rectangle shifts: at width 100, going from 0 to 0.5
    // moves the left edge 50 to the left.
    const Vec2 position = AnchoredPosition();
    _pivot = pivot;
    Assign(position, OwnSizeDelta());
}

Vec2 RectTransform::AnchoredPosition() const {
    // AtWithin would return `_at` for an unmoved object anyway; asking here saves working out the
    // parent's area.
    const bool wasMoved = ToVec2(Owner().LocalPosition()) != _placed;
    return (wasMoved ? AtWithin(ParentArea()) : _at) + MarginShift();
}

void RectTransform::SetAnchoredPosition(Vec2 position) { Assign(position, OwnSizeDelta()); }

// In a parent 400 wide, a stretched rectangle of 380 has the delta -20. Asking for 300 gives 300 -
// 380 - 20 = -100.
void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - Size() + SizeDelta()); }

Vec2 RectTransform::SizeDelta() const {
    const Anchors anchors = GetAnchors();
    const Rect parent = ParentArea();
    return RectWithin(parent).Size() - parent.Size() * (anchors.max - anchors.min);
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    // Otherwise the driven size would hide the new one in RectWithin. A rectangle with none above
    // it keeps its driven size.
    if (ParentRect()) _drivenSize = {};
    Assign(AnchoredPosition(), delta);
}

Rect RectTransform::LocalRect() const {
    // An axis with point anchors or a driven size does not depend on the parent, so the walk up
    // the hierarchy is made just when needed.
    const bool followsParent = (Stretches(0) && !_drivenSize[0]) || (Stretches(1) && !_drivenSize[1]);
    return RectWithin(followsParent ? ParentArea() : Rect());
}

Rect RectTransform::WorldRect() const {
    const Rect local = LocalRect();
    const Affine& toWorld = Owner().ToWorld();
    const Vec2 center = toWorld.Point(local.Center());
    // Adds up how far both sides reach along each screen axis. A box of 100 by 40 turned by 90
    // degrees reaches 20 and 50 from its centre.
    const Vec2 reach = (glm::abs(ToVec2(toWorld.x) * local.width) + glm::abs(ToVec2(toWorld.y) * local.height)) / 2.f;
    return Rect::FromCorners(center - reach, center + reach);
}

Ref<RectTransform> RectTransform::ParentRect() const {
    for (auto object = Owner().Parent(); object; object = object->Parent())
        if (RectTransform* rect = Find(*object)) return rect;
    return {};
}

bool RectTransform::IsMirrored() const {
    if (!TextLanguages::ReadsFromRight()) return false;
    // The parent decides, so a rectangle's own `_leftToRight` affects what it holds and not its
    // own place.
    const auto parent = ParentRect();
    return parent && parent->MirrorsContent();
}

bool RectTransform::MirrorsContent() const {
    if (!TextLanguages::ReadsFromRight()) return false;
    const MirrorMemo now{Time::Frame(), TextLanguages::Version(), Owner().Parent().Get()};
    if (_mirrorMemo.frame == now.frame && _mirrorMemo.language == now.language && _mirrorMemo.parent == now.parent)
        return _mirrorMemo.mirrors;
    _mirrorMemo = now;
    const auto canvas = GetComponent<Canvas>();
    const auto parent = ParentRect();
    // One `_leftToRight` or world canvas on the way up stops the mirroring for what lies below it.
    _mirrorMemo.mirrors = !_leftToRight && !(canvas && canvas->IsInWorld()) && (!parent || parent->MirrorsContent());
    return _mirrorMemo.mirrors;
}

void RectTransform::RebuildLayout() {
    LayoutPass::ForgetSlots(Owner());
    LayoutPass::Run(*this);
}

void RectTransform::OnParentChanged() {
    // Told to everything below the object that moved, whose own parents stay: all of them may now mirror otherwise.
    _mirrorMemo = {};
    // The slot and the driven size came from the former surroundings and must be gone before Place
    // uses them.
    _slot = {};
    _drivenSize = {};
    Place();
}

void RectTransform::OnChildrenChanged() { Canvas::MarkLayoutStale(Owner()); }

void RectTransform::OnCreate() { Canvas::ForgetNesting(); }

void RectTransform::OnEnable() {
    _slot = {};
    PlaceWithin(ParentArea());
    Canvas::MarkLayoutStale(Owner());
}

void RectTransform::OnDisable() { Canvas::MarkLayoutStale(Owner()); }

void RectTransform::OnDestroy() { Canvas::ForgetNesting(); }

bool RectTransform::Stretches(int axis) const {
    const Anchors anchors = GetAnchors();
    return anchors.min[axis] != anchors.max[axis];
}

Rect RectTransform::RectWithin(const Rect& parent) const {
    const Anchors anchors = GetAnchors();
    // In a parent 400 wide, anchors from 0 to 1 with margins of 10 on both sides give 400 - 20 =
    // 380.
    Vec2 size = parent.Size() * (anchors.max - anchors.min) + OwnSizeDelta();
    for (int axis : {0, 1}) {
        size[axis] = _drivenSize[axis].value_or(size[axis]);
        // Comes after the driven size, so the limit binds that as well.
        if (Stretches(axis) && _maxSize[axis] > 0) size[axis] = std::min(size[axis], _maxSize[axis]);
    }
    Vec2 pivot = Pivot();
    // The local origin is the pivot. At width 100 and pivot 0.2, x runs from -20 to 80, and
    // mirrored from -80 to 20.
    if (IsMirrored()) pivot.x = 1 - pivot.x;
    const Vec2 corner = -size * pivot;
    return {corner.x, corner.y, size.x, size.y};
}

Vec2 RectTransform::AnchorPointIn(const Rect& parent) const {
    const Anchors anchors = GetAnchors();
    return parent.Min() + parent.Size() * (anchors.min + (anchors.max - anchors.min) * Pivot());
}

Vec2 RectTransform::MarginShift() const {
    // Margins of 30 and 10 with the pivot at 0.5 shift it by 30 - 20 = 10, away from the wider
    // margin.
    const Vec2 shift = _margin.low - _margin.Total() * Pivot();
    return {Stretches(0) ? shift.x : 0, Stretches(1) ? shift.y : 0};
}

Rect RectTransform::ParentArea() const {
    const auto parent = ParentRect();
    return parent ? parent->LocalRect() : Rect();
}

Vec2 RectTransform::OwnSizeDelta() const {
    return {Stretches(0) ? -_margin.Total().x : _size.x, Stretches(1) ? -_margin.Total().y : _size.y};
}

Vec2 RectTransform::AtWithin(const Rect& parent) const {
    const Vec2 local = ToVec2(Owner().LocalPosition());
    if (local == _placed) return _at;
    Vec2 asWritten = local;
    // The same reflection as in PlaceWithin, which undoes itself: in a parent from -200 to 200,
    // -150 becomes 150 and back.
    if (IsMirrored()) asWritten.x = parent.x + parent.Max().x - local.x;
    const Vec2 implied = asWritten - AnchorPointIn(parent) - MarginShift();
    // An axis that was not moved keeps its exact `_at`, so rounding does not creep in.
    return {local.x == _placed.x ? _at.x : implied.x, local.y == _placed.y ? _at.y : implied.y};
}

void RectTransform::FixDefaults() {
    _pivot = Pivot();
    _anchors = GetAnchors();
}

void RectTransform::Assign(Vec2 anchoredPosition, Vec2 sizeDelta) {
    FixDefaults();
    for (int axis : {0, 1}) {
        if (!Stretches(axis)) {
            // `_size` is about to change, and unset anchors depend on it; the call above keeps
            // them from switching from stretching to centred.
            _size[axis] = sizeDelta[axis];
        } else if (_margin.Total()[axis] != -sizeDelta[axis]) {
            // Unequal margins survive as long as their total fits: 30 and 10 stay for a delta of
            // -40, but become 30 and 30 for -60.
            _margin.low[axis] = _margin.high[axis] = -sizeDelta[axis] / 2;
        }
    }
    // Uses the new margins, so that AnchoredPosition gives back what was asked for.
    _at = anchoredPosition - MarginShift();
    // Declares the present position known. Otherwise PlaceWithin could take it for a move by the
    // game and overwrite the new `_at`.
    _placed = ToVec2(Owner().LocalPosition());
    Place();
}

// Offsets 10 and 110 with the pivot at 0.5 give position 60 and delta 100.
void RectTransform::SetOffsets(Vec2 min, Vec2 max) { Assign(min + (max - min) * Pivot(), max - min); }

void RectTransform::PlaceWithin(const Rect& parent) {
    const Vec2 local = ToVec2(Owner().LocalPosition());
    // Adopts an outside move first, so that the position worked out below agrees with it.
    _at = AtWithin(parent);
    Vec2 wanted = AnchorPointIn(parent) + MarginShift() + _at;
    if (IsMirrored()) wanted.x = parent.x + parent.Max().x - wanted.x;
    // What the game has moved stays exactly where it was put, free of rounding.
    _placed = {local.x == _placed.x ? wanted.x : local.x, local.y == _placed.y ? wanted.y : local.y};
    if (_placed != local) Owner().SetLocalPosition(_placed);
}

void RectTransform::Place() {
    PlaceWithin(ParentArea());
    LayoutPass::PlaceBelow(*this);
    Canvas::MarkLayoutStale(Owner());
}
