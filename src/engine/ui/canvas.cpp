/*
 * Lays out the enabled canvases, draws them and finds what lies under a point. Canvases join a
 * shared list in OnEnable and leave it in OnDisable; the Layout phase runs LayOutAll over it, and
 * only a canvas with no parent rectangle runs a pass. Drawing and hit testing are two walks,
 * Painter and HitTest. Two things are cached: the sorted screen list, renewed each frame or when
 * marked stale, and each canvas's nesting, renewed when rectEpoch moves on.
 */
#include "engine/ui/canvas.h"

#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/graphics/material.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_batch.h"
#include "engine/reflection/describe.h"
#include "engine/scene/newly_shown.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_pass.h"
#include "engine/ui/shadow.h"

REGISTER_TYPE(Canvas) {
    BASE(Renderer);
    FIELD_AS("space", _space);
}

namespace {

const FrameHook layOutCanvases(Phase::Layout, 0, Canvas::LayOutAll);

struct ActiveCanvases {
    std::vector<Ref<Canvas>> all;
    // The screen canvases among them, frontmost first: sorted again when one comes or goes, and once a frame, for
    // the orders and places that may have changed meanwhile. Every control asks it each frame.
    std::vector<Ref<Canvas>> screen;
    bool screenIsStale = true;
    int64_t screenFrame = -1;
    // Moves on whenever a rectangle comes or goes.
    uint64_t rectEpoch = 1;
};

// Sorts as things are drawn: by layer, order, depth and then place in the hierarchy.
auto DrawingKey(const Canvas& canvas, const std::vector<Ref<SceneObject>>& roots) {
    std::vector<int> path;
    Ref<SceneObject> object = canvas.Owner();
    // Climbs to the root, putting each sibling index in front, so a parent's path is a prefix of
    // its child's and sorts before it.
    for (; object->Parent(); object = object->Parent()) path.insert(path.begin(), object->SiblingIndex());
    path.insert(path.begin(), static_cast<int>(std::ranges::find(roots, object) - roots.begin()));
    // The depth is negated, so of two canvases alike in layer and order the one with the smaller z
    // counts as nearer the front.
    return std::tuple(canvas.SortingLayer(), canvas.SortingOrder(), -canvas.Owner().Position().z, path);
}

// Finds the graphic under a point in world coordinates. Each graphic that passes replaces the one
// before, so the last one met wins.
class HitTest final : public CanvasWalk {
public:
    explicit HitTest(Vec2 point) : _point(point) {}
    Ref<Graphic> Hit() const { return _hit; }

private:
    bool Enters(const CanvasState& state) const override {
        return state.catchesTaps && (!state.clip || state.clip->Contains(_point));
    }

    void Meet(Graphic& graphic, const Shadow*, const CanvasState&) override {
        const RectTransform* rect = RectTransform::Find(graphic.Owner());
        if (!graphic.CatchesTaps() || !rect || !rect->WorldRect().Contains(_point)) return;
        const Rect area = rect->LocalRect();
        const Vec2 local = rect->WorldToLocal(_point);
        if (area.Contains(local) && graphic.Covers(local, area)) _hit = graphic;
    }

    Vec2 _point;
    Ref<Graphic> _hit;
};

// Paints the graphics met on the walk into a sprite batch, each after its shadow. Canvases that
// are no overlay get a rest scale of 0, which no graphic can match in IsAtRest.
class Painter final : public CanvasWalk {
public:
    Painter(SpriteBatch& batch, bool isOverlay) : _batch(batch), _restScale(isOverlay ? Canvas::ScreenScale() : 0) {
        // Pixels per world unit: a view 10 units high on a screen of 1080 pixels gives 108.
        const float scale = Screen::Height() / batch.Visible().height;
        _worldToScreen = {{scale, 0, 0}, {0, scale, 0}, {0, 0, 1}, ToVec3(-batch.Visible().Min() * scale)};
    }

private:
    bool Enters(const CanvasState& state) const override {
        return state.tint.a > 0 && (!state.clip || (state.clip->width > 0 && state.clip->height > 0));
    }

    void Meet(Graphic& graphic, const Shadow* shadow, const CanvasState& state) override {
        const RectTransform* rect = RectTransform::Find(graphic.Owner());
        if (!rect || graphic.GetColor().a <= 0) return;
        const Affine toWorld = state.motion * graphic.Owner().ToWorld();
        const Affine toScreen = _worldToScreen * toWorld;
        const auto clip = state.clip ? std::optional(ToScreen(*state.clip)) : std::nullopt;
        _batch.SetTransform(toWorld);
        _batch.SetClip(clip);

        const Brush brush{_batch, rect->LocalRect(), state.tint, toScreen, clip, IsAtRest(toScreen)};
        if (shadow) {
            // The shadow is the same graphic painted first, so that it falls behind, with its area
            // shifted, its tint multiplied by the shadow's colour and no material.
            Brush shade = brush;
            shade.area = Rect::FromCorners(brush.area.Min() + shadow->Offset(), brush.area.Max() + shadow->Offset());
            shade.tint = brush.tint * shadow->GetColor();
            _batch.SetMaterial(nullptr);
            graphic.Paint(shade);
        }
        _batch.SetMaterial(graphic.GetMaterial().Get());
        graphic.Paint(brush);
    }

    Rect ToScreen(const Rect& world) const {
        return Rect::FromCorners(_worldToScreen.Point(world.Min()), _worldToScreen.Point(world.Max()));
    }

    // Compares the two axes with those of a plain scaling by _restScale, so turned or resized
    // graphics fail while moved ones pass. The tolerance is a thousandth: at scale 2 the error
    // must stay below 0.002.
    bool IsAtRest(const Affine& toScreen) const {
        const float error =
            Distance(ToVec2(toScreen.x), {_restScale, 0}) + Distance(ToVec2(toScreen.y), {0, _restScale});
        return error < _restScale * 0.001f;
    }

    SpriteBatch& _batch;
    float _restScale;
    Affine _worldToScreen;
};

}  // namespace

float Canvas::ScreenScale() {
    const Vec2 scale = Vec2(Screen::Size()) / ReferenceSize;
    // The smaller ratio lets the whole reference area fit: 1.5 across and 1.2 up gives 1.2.
    return std::min(scale.x, scale.y);
}

const std::vector<Ref<Canvas>>& Canvas::FrontToBack() {
    ActiveCanvases& active = Static<ActiveCanvases>();
    // The list returned is the shared one, which a later call may rebuild in place.
    if (!active.screenIsStale && active.screenFrame == Time::Frame()) return active.screen;
    active.screenIsStale = false;
    active.screenFrame = Time::Frame();
    active.screen.clear();
    std::ranges::copy_if(active.all, std::back_inserter(active.screen),
                         [](const Ref<Canvas>& canvas) { return canvas && canvas->IsOverlay(); });
    const auto roots = Scenes::AllRoots();
    std::ranges::sort(active.screen, std::greater(),
                      [&](const Ref<Canvas>& canvas) { return DrawingKey(*canvas, roots); });
    return active.screen;
}

void Canvas::LayOutAll() {
    for (const Ref<Canvas>& canvas : Static<ActiveCanvases>().all) {
        if (canvas) canvas->LayOut();
    }
}

// Marks each canvas from the object up to the root, not just the nearest, because a nested canvas
// runs no pass of its own. Only the exact type Canvas matches, which is what allows the
// static_cast.
void Canvas::MarkLayoutStale(const SceneObject& object) {
    const Type& type = TypeOf<Canvas>();
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        for (const auto& component : at->ComponentList()) {
            if (&component->GetType() == &type) static_cast<Canvas&>(*component)._layoutIsStale = true;
        }
    }
}

// One step of the shared epoch outdates the cached answer of IsNested in every canvas at once.
void Canvas::ForgetNesting() { ++Static<ActiveCanvases>().rectEpoch; }

void Canvas::LayOut() {
    RectTransform* rect = OwnRect();
    if (!rect || IsNested()) return;
    CoverScreen();
    if (_space == CanvasSpace::world && !_layoutIsStale) {
        // Nothing below it has changed. Where the game has moved the canvas itself, its rectangle takes that over at
        // its next layout: in no parent's rectangle, nothing depends on it.
        if (Application::Settings().checkLayouts) CheckUnchanged(*rect);
        return;
    }
    // Cleared first: whatever the pass itself sets off marks it again.
    _layoutIsStale = false;
    LayoutPass::Run(*rect);
}

// Runs a pass that is expected to change nothing and compares the outcome before and after; a
// difference means that some change missed MarkLayoutStale.
void Canvas::CheckUnchanged(RectTransform& rect) const {
    const auto before = LayoutPass::Outcome(rect);
    LayoutPass::Run(rect);
    if (LayoutPass::Outcome(rect) != before) {
        Log::ErrorOnce("the layout of " + Owner().Path() + " changed, but nothing marked it stale");
    }
}

bool Canvas::IsNested() const {
    const uint64_t epoch = Static<ActiveCanvases>().rectEpoch;
    if (_nestingEpoch != epoch) {
        const RectTransform* rect = OwnRect();
        _isNested = rect && rect->ParentRect();
        _nestingEpoch = epoch;
    }
    return _isNested;
}

Ref<Graphic> Canvas::GraphicAt(Vec2 position) const {
    HitTest test(position);
    test.Run(Owner());
    return test.Hit();
}

Rect Canvas::WorldBounds() const {
    // Texts and animated children reach past the canvas's rectangle, and a few quads too many cost less than a walk.
    constexpr float Reach = 6;
    const RectTransform* rect = RectTransform::Find(Owner());
    const Rect own = rect ? rect->WorldRect() : Rect();
    return Rect::FromCorners(own.Min() - Reach, own.Max() + Reach);
}

void Canvas::Draw(SpriteBatch& batch) { Painter(batch, IsOverlay()).Run(Owner()); }

// The outermost canvas decides for those inside it: each asks the next one up, and the last one's
// _space counts. Inactive ones are included, so switching one off doesn't change the answer.
bool Canvas::IsOverlay() const {
    const RectTransform* rect = RectTransform::Find(Owner());
    const auto above = rect ? rect->ParentRect() : nullptr;
    const auto outer = above ? above->GetComponentInParent<Canvas>(Search::IncludeInactive) : nullptr;
    return outer ? outer->IsOverlay() : _space == CanvasSpace::screen;
}

void Canvas::OnCreate() {
    Renderer::OnCreate();
    _rect = RectTransform::Of(Owner());
    CoverScreen();
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    // A popup comes up as its canvas does, whether it was shown or made.
    NewlyShown::Note(Owner());
    Static<ActiveCanvases>().all.push_back(this);
    Static<ActiveCanvases>().screenIsStale = true;
    _layoutIsStale = true;
    // rectEpoch starts at 1 and counts up, so 0 makes IsNested look again.
    _nestingEpoch = 0;
    CoverScreen();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    std::erase(Static<ActiveCanvases>().all, Ref<Canvas>(this));
    Static<ActiveCanvases>().screenIsStale = true;
}

// A new parent can change whether the canvas is nested or an overlay, and its place in the drawing
// order, so the cached answers are dropped.
void Canvas::OnParentChanged() {
    Static<ActiveCanvases>().screenIsStale = true;
    _layoutIsStale = true;
    _nestingEpoch = 0;
}

RectTransform* Canvas::OwnRect() const {
    RectTransform* rect = _rect.Get();
    return rect ? rect : RectTransform::Find(Owner());
}

void Canvas::CoverScreen() {
    RectTransform* rect = OwnRect();
    if (_space != CanvasSpace::screen || !rect || IsNested()) return;
    const float scale = ScreenScale();
    const Vec2 pixels(Screen::Size());
    // Dividing by the scale undoes the one set below: 1920 pixels at scale 1.5 are 1280 units,
    // which cover 1920 again.
    rect->_drivenSize = {pixels.x / scale, pixels.y / scale};
    if (Owner().LocalScale() != Vec3(scale)) Owner().SetLocalScale(Vec3(scale));
    // Placing the pivot at its share of the pixels brings the lower left corner to the origin: a
    // pivot of 0.5 on 1920 pixels sits at 960.
    if (const Vec2 origin = pixels * rect->Pivot(); Owner().Position2D() != origin) Owner().SetPosition(origin);
}
