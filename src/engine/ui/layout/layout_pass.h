#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

// One walk down a tree of rectangles that sizes and places each of them. It writes only what has changed. Screen
// canvases run it every frame; world canvases when they have been marked stale (Canvas::MarkLayoutStale).
class LayoutPass {
public:
    // Leaves alone the place and size that a layout further up has given to `root`.
    static void Run(RectTransform& root);
    // Only moves what hangs from `rect`; no layout or fitting is redone.
    static void PlaceBelow(const RectTransform& rect);
    // Makes the layouts below `object` put every child into its slot again.
    static void ForgetSlots(const SceneObject& object);
    // What the pass has decided below `root`: places, sizes and slots, in a fixed order. A move that the game has made
    // and the pass has taken over does not count: the object stays where it was put.
    static std::vector<float> Outcome(const RectTransform& root);

private:
    static void Solve(RectTransform& rect);
    static void Visit(RectTransform& rect, const Rect& parent);
    static void VisitChildren(const SceneObject& object, const Rect& area, bool hasLayout);
    static void PlaceChildren(const SceneObject& object, const Rect& area);
    static void Measure(RectTransform& rect, int axis, bool fits);
    static void Arrange(RectTransform& rect, int axis);
    static bool Fits(const RectTransform& rect, int axis);
    static std::vector<RectTransform*> ItemsOf(const RectTransform& rect);
    static void Record(const SceneObject& object, std::vector<float>& outcome);
};
