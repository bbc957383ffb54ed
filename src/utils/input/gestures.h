#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "events/event_slot.h"
#include "events/listeners/subscribers_collection.h"
#include "events/watchable.h"

// Gestures are measured in screen pixels and in unscaled seconds.

struct TimedPosition {
    explicit TimedPosition(Vec2 position) : Position(position), Time(::Time::UnscaledNow()) {}

    Vec2 Position;
    float Time;
};

struct TapGesture : TimedPosition {
    using TimedPosition::TimedPosition;
    virtual ~TapGesture() = default;
};

struct DoubleTapGesture : TapGesture {
    DoubleTapGesture(Vec2 position, std::shared_ptr<TapGesture> firstTap) : TapGesture(position), FirstTap(std::move(firstTap)) {}

    std::shared_ptr<TapGesture> FirstTap;
};

// The track of one finger. It always has at least one point.
class DragGesture {
public:
    explicit DragGesture(Vec2 beginPoint) : _points{TimedPosition(beginPoint)} {}

    IEventRegister<DragGesture&>& OnDrag() { return _onDrag; }
    IEventRegister<DragGesture&>& OnDragCancel() { return _onDragCancel; }
    // Also follows every cancellation, and so may be raised more than once.
    IEventRegister<DragGesture&>& OnDragComplete() { return _onDragComplete; }
    bool IsComplete() const { return _isComplete; }
    bool IsCanceled() const { return _isCanceled; }

    const std::vector<TimedPosition>& Points() const { return _points; }
    TimedPosition First() const { return _points.front(); }
    TimedPosition Last() const { return _points.back(); }
    Vec2 FirstPoint() const { return First().Position; }
    Vec2 LastPoint() const { return Last().Position; }
    float LifeTime() const { return Last().Time - First().Time; }
    Vec2 Delta() const { return LastPoint() - FirstPoint(); }
    // In a straight line, not along the track.
    float Distance() const { return Length(Delta()); }
    // The last step. Throws std::out_of_range while there is only one point.
    Vec2 DeltaChange() const { return LastPoint() - _points.at(_points.size() - 2).Position; }

    // Does nothing unless the finger has moved.
    void AddPoint(Vec2 point);
    void CompleteGesture();
    void CancelGesture();
    // Forgets all but the first and the last point.
    void Simplify() { _points = {First(), Last()}; }

private:
    EventSlot<DragGesture&> _onDragComplete;
    EventSlot<DragGesture&> _onDragCancel;
    EventSlot<DragGesture&> _onDrag;
    std::vector<TimedPosition> _points;
    bool _isComplete = false;
    bool _isCanceled = false;
};

// Two drags taken together. Its angle is that from the first finger to the second, in radians from +y toward +x.
class PinchGesture : public Watchable {
public:
    PinchGesture(std::shared_ptr<DragGesture> first, std::shared_ptr<DragGesture> second);

    // Every frame that the pinch lasts, changed or not.
    IEventRegister<PinchGesture&>& OnPinch() { return _onPinch; }
    IEventRegister<PinchGesture&>& OnPinchComplete() { return _onPinchComplete; }
    bool IsValid() const { return _valid; }

    float InitialAngle() const { return _initialAngle; }
    float InitialDistance() const { return _initialDistance; }
    float Angle() const { return _lastAngle; }
    float Distance() const { return _lastDistance; }
    // The latest change that was not zero.
    float AngleChange() const { return _angleChange; }
    float DistanceChange() const { return _distanceChange; }

    float CalculateAngle() const;
    float CalculateDistance() const;
    // In either order.
    bool Has(const std::shared_ptr<DragGesture>& first, const std::shared_ptr<DragGesture>& second) const;
    void Update();
    void TryDestroy();

private:
    bool _valid = true;
    EventSlot<PinchGesture&> _onPinchComplete;
    EventSlot<PinchGesture&> _onPinch;
    std::shared_ptr<DragGesture> _first;
    std::shared_ptr<DragGesture> _second;
    float _initialAngle;
    float _initialDistance;
    float _lastAngle;
    float _lastDistance;
    float _angleChange = 0;
    float _distanceChange = 0;
};

// Each hears of a new gesture, from the highest layer down, until one returns true and so consumes it.
template <class Gesture>
using GestureListeners = SubscribersCollection<Callback<bool(std::shared_ptr<Gesture>)>>;
