/*
 * Runs the fingers through the drag manager once a frame and makes taps of the drags that end
 * short and quick. Update marks the drags unchecked, reports the fingers present, and gets back as
 * ended the drags that no finger claimed. A tap then pairs with a remembered one or is remembered
 * itself.
 */
#include "utils/input/gesture_interpreter.h"

#include <ranges>

#include "engine/input/input.h"
#include "engine/reflection/describe.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer/pointer_router.h"

REGISTER_TYPE(GestureInterpreter) {
    FIELD(_debug);
    FIELD(_clickTime);
    FIELD(_doubleClickTime);
    FIELD(_clickMaxDist);
}

const std::vector<std::shared_ptr<TapGesture>>& GestureInterpreter::PossibleDoubleTaps() {
    // Expired taps are dropped on reading, by unscaled time: with the default of 0.3 s, a tap 0.31
    // s old is gone.
    std::erase_if(_possibleDoubleTaps, [this](const auto& tap) { return Time::UnscaledNow() - tap->Time > _doubleClickTime; });
    return _possibleDoubleTaps;
}

std::shared_ptr<TapGesture> GestureInterpreter::FirstTapIfImDouble(Vec2 position) {
    for (const auto& tap : std::views::reverse(PossibleDoubleTaps())) {
        if (Distance(tap->Position, position) <= _clickMaxDist) return tap;
    }
    return nullptr;
}

void GestureInterpreter::Debug(const std::string& text) {
    if (_debug) _debug->SetText(_debug->Text() + "\n" + text);
}

void GestureInterpreter::Update() {
    _dragManager.UncheckedAll();
    for (const Pointer& touch : Input::Touches()) {
        if (PointerRouter::IsOverUi(touch.id)) {
            _dragManager.CancelDrag(touch.id, touch.position);
        } else {
            _dragManager.NotifyDrag(touch.id, touch.position);
        }
    }
    for (const auto& drag : _dragManager.VerifyUnchecked()) {
        if (drag->LifeTime() <= _clickTime && drag->Distance() <= _clickMaxDist) Tap(drag->LastPoint());
    }
    _dragManager.VerifyPinch(Bind(this, &GestureInterpreter::Debug));
}

void GestureInterpreter::Tap(Vec2 position) {
    std::shared_ptr<TapGesture> tap;
    if (const auto first = FirstTapIfImDouble(position)) {
        tap = std::make_shared<DoubleTapGesture>(position, first);
        // The used tap is forgotten and the double one is not stored, so the third of three quick
        // taps counts as single again.
        std::erase(_possibleDoubleTaps, first);
    } else {
        tap = _possibleDoubleTaps.emplace_back(std::make_shared<TapGesture>(position));
    }
    DragManager::Trigger(_tapListeners, tap);
}
