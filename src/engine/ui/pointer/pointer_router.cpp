/*
 * Turns raw pointers into calls on handler components. Route passes on each pointer that was
 * pressed, released or moved to Follow, which finds the object under it, then hovers, presses or
 * drags, and releases, in that order. What must last between frames sits in the Track of that
 * pointer's id: the objects hovered, touched and pressed, and the component dragged. These are
 * held by Ref and tested before a call, since a handler may have changed the scene.
 */
#include "engine/ui/pointer/pointer_router.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/input/input.h"
#include "engine/scene/newly_shown.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace {

const FrameHook routePointers(Phase::BeforeUpdate, 0, [] { Static<PointerRouter>().Route(); });

// A snapshot of an object's components that are a Handler, as handling an event may add more.
template <class Handler>
std::vector<Ref<Component>> Handlers(const SceneObject& object) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object.ComponentList())
        if (component->IsEnabled() && dynamic_cast<Handler*>(component.get())) handlers.push_back(component.get());
    return handlers;
}

// The reference cast throws on a component that is no Handler, so `component` must come from a
// search for the same Handler type.
template <class Handler>
void Tell(const Ref<Component>& component, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (component) Guarded(component.Id(), [&] { (dynamic_cast<Handler&>(*component).*method)(event); });
}

void TellAll(const Ref<SceneObject>& object, void (PointerHandler::*method)(const PointerEvent&),
             const PointerEvent& event) {
    if (!object) return;
    for (const auto& handler : Handlers<PointerHandler>(*object)) Tell(handler, method, event);
}

// The first Handler from `object` upward that says yes.
template <class Handler, class Question>
Ref<Component> AskUpward(Ref<SceneObject> object, Question ask) {
    for (; object; object = object->Parent()) {
        for (const auto& component : Handlers<Handler>(*object)) {
            bool accepts = false;
            // The answer of an earlier handler may have switched this one off since the snapshot
            // was taken.
            if (component->IsActiveAndEnabled())
                Guarded(component.Id(), [&] { accepts = ask(dynamic_cast<Handler&>(*component)); });
            if (accepts) return component;
        }
    }
    return {};
}

Ref<SceneObject> ObjectAt(Vec2 position) {
    const auto graphic = PointerRouter::GraphicAt(position);
    return graphic ? &graphic->Owner() : nullptr;
}

}  // namespace

Ref<Graphic> PointerRouter::GraphicAt(Vec2 position) {
    for (const auto& canvas : Canvas::FrontToBack())
        if (const auto graphic = canvas->GraphicAt(position)) return graphic;
    return {};
}

Ref<SceneObject> PointerRouter::HandlerOf(Ref<SceneObject> object) {
    while (object && Handlers<PointerHandler>(*object).empty()) object = object->Parent();
    return object;
}

bool PointerRouter::IsOverUi(int pointerId) {
    const auto pointers = Input::Pointers();
    const auto pointer = std::ranges::find(pointers, pointerId, &Pointer::id);
    // An id that is not among the current pointers counts as not over the UI.
    return pointer != pointers.end() && GraphicAt(pointer->position);
}

void PointerRouter::Route() {
    for (const Pointer& pointer : Input::Pointers()) {
        Track& track = _tracks[pointer.id];
        // A resting pointer is skipped, so UI that slides under it gets its enter event at the
        // next move or press.
        if (pointer.pressed || pointer.released || pointer.position != track.event.position) Follow(track, pointer);
    }
    if (Input::Wheel() != Vec2(0)) TurnWheel(Input::MousePosition(), Input::Wheel());
}

void PointerRouter::Follow(Track& track, const Pointer& pointer) {
    track.event.pointerId = pointer.id;
    // A finger may land far from where the last one with this id was lifted, so a press counts as
    // no movement.
    track.event.delta = pointer.pressed ? Vec2(0) : pointer.position - track.event.position;
    track.event.position = pointer.position;

    // Looked up once, before a handler runs: what the handlers change does not redirect the rest
    // of this step.
    const auto touched = ObjectAt(pointer.position);
    const auto handler = HandlerOf(touched);
    Hover(track, handler);

    if (pointer.pressed) {
        track.event.pressPosition = pointer.position;
        // A press on what has only just come up was meant for what lay there before: it goes nowhere.
        const bool isMeant = !touched || !NewlyShown::IsNew(*touched);
        // `touched` is the graphic's own object and `pressed` the nearest one with a pointer
        // handler, so a drag can begin on a graphic that has no pointer handler at or above it.
        track.touched = isMeant ? touched : nullptr;
        track.pressed = isMeant ? handler : nullptr;
        TellAll(track.pressed, &PointerHandler::OnPointerDown, track.event);
    } else if ((track.touched || track.dragged) && track.event.delta != Vec2(0)) {
        // Runs before the release below, so a last move in the same frame still reaches the drag
        // handler ahead of OnEndDrag.
        Drag(track);
    }

    if (pointer.released) {
        // A press and a release in the same frame both pass through this call, down first, and can
        // still make a click.
        Release(track, !pointer.canceled && handler == track.pressed);
        Tell(std::exchange(track.dragged, {}), &DragHandler::OnEndDrag, track.event);
        track.touched = nullptr;
        // A lifted finger is over nothing any more, while the mouse goes on hovering.
        if (pointer.id != Pointer::MouseId) Hover(track, nullptr);
    }
}

void PointerRouter::Hover(Track& track, Ref<SceneObject> handler) {
    if (handler == track.hovered) return;
    TellAll(std::exchange(track.hovered, handler), &PointerHandler::OnPointerExit, track.event);
    TellAll(handler, &PointerHandler::OnPointerEnter, track.event);
}

void PointerRouter::Drag(Track& track) {
    // The choice holds until the pointer is released. As long as nobody accepts, the question is
    // asked again at each move.
    if (track.dragged.IsEmpty()) {
        track.dragged = AskUpward<DragHandler>(track.touched,
                                               [&](DragHandler& handler) { return handler.AcceptsDrag(track.event); });
        if (!track.dragged) return;
        // Ends the press without a click. `pressed` is empty afterwards, so the later release of
        // the pointer sends no second OnPointerUp.
        if (track.pressed != &track.dragged->Owner()) Release(track, false);
        Tell(track.dragged, &DragHandler::OnBeginDrag, track.event);
    }
    // A handler that is switched off during the drag gets no more moves, but Follow still sends it
    // OnEndDrag.
    if (track.dragged && track.dragged->IsActiveAndEnabled()) Tell(track.dragged, &DragHandler::OnDrag, track.event);
}

void PointerRouter::Release(Track& track, bool isClick) {
    const auto pressed = std::exchange(track.pressed, {});
    TellAll(pressed, &PointerHandler::OnPointerUp, track.event);
    // Checked after OnPointerUp has run, so an object that hides itself there gets no click.
    if (isClick && pressed && pressed->IsActive()) TellAll(pressed, &PointerHandler::OnPointerClick, track.event);
}

void PointerRouter::TurnWheel(Vec2 position, Vec2 notches) {
    // The question does the work itself: OnWheel turns what it can, and its true ends the walk.
    // The component found is not needed.
    AskUpward<WheelHandler>(ObjectAt(position), [&](WheelHandler& handler) { return handler.OnWheel(notches); });
}
