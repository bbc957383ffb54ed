/*
 * Follows one drag per finger and joins two of them into a pinch. A round starts with
 * UncheckedAll, which marks every live drag; NotifyDrag and CancelDrag clear the marks of the
 * fingers they are told about, and VerifyUnchecked completes the drags still marked. VerifyPinch
 * then looks at what is left. Drags sit in slots that are reused: a slot with a null drag is free,
 * and its index is in _freePlaces.
 */
#include "utils/input/drag_manager.h"

#include "engine/input/input.h"
#include "engine/text/format.h"

void DragManager::UncheckedAll() {
    _toRemove.clear();
    for (const Entry& entry : _currentDrags) {
        if (entry.drag) _toRemove.push_back(entry.dragId);
    }
}

void DragManager::NotifyDrag(int fingerId, Vec2 position) {
    const int dragId = FingerIdToDragId(fingerId);
    if (const Entry* entry = Find(dragId)) {
        // The copy keeps the gesture alive during the call, even if its slot is emptied or the
        // table is reallocated meanwhile.
        std::shared_ptr(entry->drag)->AddPoint(position);
    } else {
        NewDragEvent(dragId, std::make_shared<DragGesture>(position));
    }
    std::erase(_toRemove, dragId);
}

void DragManager::CancelDrag(int fingerId, Vec2 /*position*/) {
    const int dragId = FingerIdToDragId(fingerId);
    // The slot is not freed here. With its mark cleared, the drag also outlasts this round's
    // VerifyUnchecked.
    if (const Entry* entry = Find(dragId)) std::shared_ptr(entry->drag)->CancelGesture();
    std::erase(_toRemove, dragId);
}

std::vector<std::shared_ptr<DragGesture>> DragManager::VerifyUnchecked() {
    std::vector<std::shared_ptr<DragGesture>> ended;
    // The list is emptied before the loop, so a listener that runs during a completion cannot
    // alter what is being walked through.
    for (const int dragId : std::exchange(_toRemove, {})) {
        // Looked up again for each id, because completing an earlier drag may have ended this one
        // too.
        if (const Entry* entry = Find(dragId)) {
            // Must come before CompleteDrag, which clears the slot's pointer.
            ended.push_back(entry->drag);
            CompleteDrag(dragId);
        }
    }
    return ended;
}

void DragManager::VerifyPinch(const Action<std::string>& debug) {
    if (_currentPinch && !_currentPinch->IsValid()) DropPinch(debug, "Old Pinch was Invalid");
    // Slots less free slots gives the live drags: three slots with one free leave two. The loop
    // below relies on there being exactly two.
    if (_currentDrags.size() - _freePlaces.size() != 2) return DropPinch(debug, "Old Pinch was Invalid(3)");

    debug(Format("2 drags {0}", Time::UnscaledNow()));
    std::shared_ptr<DragGesture> first, second;
    for (const Entry& entry : _currentDrags) {
        if (entry.drag) (first ? second : first) = entry.drag;
    }
    // The same two drags continue the pinch. If either finger was replaced, the old pinch is
    // dropped and a new one begins.
    if (_currentPinch && _currentPinch->Has(first, second)) return _currentPinch->Update();

    DropPinch(debug, "Old Pinch was Invalid(2)");
    debug("Create new Pinch True True");
    _currentPinch = std::make_shared<PinchGesture>(first, second);
    Trigger(_pinchListeners, _currentPinch);
}

void DragManager::NewDragEvent(int dragId, std::shared_ptr<DragGesture> gesture) {
    Entry* entry = Find(dragId);
    if (!entry && !_freePlaces.empty()) {
        entry = &_currentDrags[_freePlaces.back()];
        _freePlaces.pop_back();
    }
    (entry ? *entry : _currentDrags.emplace_back()) = {dragId, gesture};
    // Triggered once the drag is in the table, so a listener can already complete it. `entry` must
    // not be used after this, as a new drag may reallocate the table.
    Trigger(_listeners, gesture);
}

void DragManager::CompleteDrag(int dragId) {
    Entry* entry = Find(dragId);
    if (!entry) throw std::out_of_range(Format("There is no drag {0}", dragId));
    // Out of the table first, so that a listener that throws cannot keep the drag there for ever.
    _freePlaces.push_back(entry - _currentDrags.data());
    std::exchange(entry->drag, nullptr)->CompleteGesture();
}

void DragManager::NotifyMouseDrag(Vec2 position) { NotifyDrag(Pointer::MouseId, position); }

void DragManager::CancelMouseDrag(Vec2 position) { CancelDrag(Pointer::MouseId, position); }

void DragManager::CompleteMouseDrag() { CompleteDrag(FingerIdToDragId(Pointer::MouseId)); }

DragManager::Entry* DragManager::Find(int dragId) {
    // A freed slot keeps its old id, so the id alone would also match drags that have ended.
    const auto found = std::ranges::find_if(_currentDrags, [dragId](const Entry& entry) { return entry.drag && entry.dragId == dragId; });
    return found == _currentDrags.end() ? nullptr : &*found;
}

void DragManager::DropPinch(const Action<std::string>& debug, const std::string& reason) {
    if (!_currentPinch) return;
    debug(reason);
    // The member is cleared before the call, so anything that comes back here during it finds no
    // pinch to drop twice.
    std::exchange(_currentPinch, nullptr)->TryDestroy();
}
