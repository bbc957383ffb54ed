#pragma once

#include <map>

#include "engine/ui/pointer/pointer_event.h"

class Graphic;
struct Pointer;

// Hands the mouse and every finger to the UI under them, each on its own, before the frame's updates. Only screen
// canvases take part. Reach it through Static<PointerRouter>().
class PointerRouter {
public:
    // The frontmost graphic that catches taps at a point of the screen.
    static Ref<Graphic> GraphicAt(Vec2 position);
    // The object that a press on `object` would go to: itself or the nearest parent with an enabled pointer handler.
    static Ref<SceneObject> HandlerOf(Ref<SceneObject> object);
    // Whether a finger, or Pointer::MouseId, is over such a graphic this frame.
    static bool IsOverUi(int pointerId);

    void Route();

private:
    struct Track {
        PointerEvent event;
        Ref<SceneObject> hovered;
        Ref<SceneObject> touched;  // The object of the graphic on which the press began.
        Ref<SceneObject> pressed;
        Ref<Component> dragged;
    };

    static void Follow(Track& track, const Pointer& pointer);
    static void Hover(Track& track, Ref<SceneObject> handler);
    static void Drag(Track& track);
    static void Release(Track& track, bool isClick);
    static void TurnWheel(Vec2 position, Vec2 notches);

    std::map<int, Track> _tracks;
};
