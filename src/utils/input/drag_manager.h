#pragma once

#include "utils/input/gestures.h"

// Keeps the live drags, and the pinch that exactly two of them make. Each frame, call UncheckedAll, then NotifyDrag or
// CancelDrag for each finger, then VerifyUnchecked and VerifyPinch.
class DragManager {
public:
    static int FingerIdToDragId(int fingerId) { return fingerId + 1; }
    static int DragIdToFingerId(int dragId) { return dragId - 1; }

    template <class Gesture>
    static void Trigger(const GestureListeners<Gesture>& listeners, const std::shared_ptr<Gesture>& gesture) {
        for (const auto& listener : listeners.Subscribers()) {
            if (listener(gesture)) return;
        }
    }

    GestureListeners<DragGesture>& DragEvents() { return _listeners; }
    GestureListeners<PinchGesture>& PinchEvents() { return _pinchListeners; }
    // Whether anyone listens for drags.
    bool IsNecessary() const { return _listeners.HasSubscribers(); }

    void UncheckedAll();
    void NotifyDrag(int fingerId, Vec2 position);
    // The drag stays live until its finger lifts.
    void CancelDrag(int fingerId, Vec2 position);
    // Completes and returns the drags whose fingers were not reported.
    std::vector<std::shared_ptr<DragGesture>> VerifyUnchecked();
    void VerifyPinch(const Action<std::string>& debug);

    void NewDragEvent(int dragId, std::shared_ptr<DragGesture> gesture);
    // Throws std::out_of_range for an id that has no drag.
    void CompleteDrag(int dragId);

    // The mouse drags under an id that no finger has.
    void NotifyMouseDrag(Vec2 position);
    void CancelMouseDrag(Vec2 position);
    void CompleteMouseDrag();

private:
    struct Entry {
        int dragId = 0;
        std::shared_ptr<DragGesture> drag;  // Empty in a free place.
    };

    Entry* Find(int dragId);
    void DropPinch(const Action<std::string>& debug, const std::string& reason);

    // A new drag takes the place freed last. The order decides which finger of a pinch is the first.
    std::vector<Entry> _currentDrags;
    std::vector<size_t> _freePlaces;
    std::shared_ptr<PinchGesture> _currentPinch;
    GestureListeners<DragGesture> _listeners;
    GestureListeners<PinchGesture> _pinchListeners;
    std::vector<int> _toRemove;
};
