#pragma once

#include "engine/scene/component.h"
#include "utils/input/drag_manager.h"

class Label;

// Turns the fingers that are not over the UI into drags, taps, double taps and pinches. A finger that moves onto the UI
// cancels its drag.
class GestureInterpreter : public Component {
public:
    static void Describe(TypeInfo<GestureInterpreter>& type);

    // The second of two quick taps arrives as a DoubleTapGesture.
    GestureListeners<TapGesture>& TapEvents() { return _tapListeners; }
    GestureListeners<DragGesture>& DragEvents() { return _dragManager.DragEvents(); }
    GestureListeners<PinchGesture>& PinchEvents() { return _dragManager.PinchEvents(); }

    // The single taps that may still become the first half of a double one, oldest first.
    const std::vector<std::shared_ptr<TapGesture>>& PossibleDoubleTaps();
    // The newest of them that a tap here would complete.
    std::shared_ptr<TapGesture> FirstTapIfImDouble(Vec2 position);
    // Adds a line to the diagnostic label, if there is one.
    void Debug(const std::string& text);

private:
    void Update() override;
    void Tap(Vec2 position);

    Ref<Label> _debug;
    float _clickTime = 0.4f;
    float _doubleClickTime = 0.3f;
    float _clickMaxDist = 15;
    DragManager _dragManager;
    GestureListeners<TapGesture> _tapListeners;
    std::vector<std::shared_ptr<TapGesture>> _possibleDoubleTaps;
};

// Markers for sources of touches and for test rigs. They carry no behaviour: the interpreter reads Input itself.
struct IGestureFeeder {};
struct EngineGestureInfoFeeder : IGestureFeeder {};
struct GestureTester {};
