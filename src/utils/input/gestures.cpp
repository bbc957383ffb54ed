/*
 * Records a finger's movement as timed points and measures two such tracks as a pinch. A drag
 * raises events as points come in; a pinch reads the last points of its drags when Update is
 * called.
 */
#include "utils/input/gestures.h"

void DragGesture::AddPoint(Vec2 point) {
    constexpr float kLeastMove = 1e-5f;
    if (::Distance(point, LastPoint()) < kLeastMove) return;
    _points.emplace_back(point);
    _onDrag.Trigger(*this);
}

void DragGesture::CompleteGesture() {
    _isComplete = true;
    // A finger held still adds no points, so without this one LifeTime would miss the hold: down
    // at 1.0 s and up at 1.5 s gives 0.5, not 0.
    _points.emplace_back(LastPoint());  // It carries the time of completion.
    _onDragComplete.Trigger(*this);
}

void DragGesture::CancelGesture() {
    _isCanceled = true;
    _onDragCancel.Trigger(*this);
    CompleteGesture();
}

PinchGesture::PinchGesture(std::shared_ptr<DragGesture> first, std::shared_ptr<DragGesture> second)
    : _first(std::move(first)),
      _second(std::move(second)),
      _initialAngle(CalculateAngle()),
      _initialDistance(CalculateDistance()),
      _lastAngle(_initialAngle),
      _lastDistance(_initialDistance) {
    _first->OnDragComplete().Register(Bind(this, &PinchGesture::TryDestroy));
}

float PinchGesture::CalculateAngle() const {
    const Vec2 between = _second->LastPoint() - _first->LastPoint();
    return std::atan2(between.x, between.y);
}

float PinchGesture::CalculateDistance() const { return ::Distance(_first->LastPoint(), _second->LastPoint()); }

bool PinchGesture::Has(const std::shared_ptr<DragGesture>& first, const std::shared_ptr<DragGesture>& second) const {
    return (first == _first && second == _second) || (first == _second && second == _first);
}

void PinchGesture::Update() {
    if (!_valid) return;
    if (const float angle = CalculateAngle(); angle != _lastAngle) {
        // Takes the short way round where the angle wraps: from 3.1 to -3.1 is a turn of about
        // 0.08, not -6.2.
        _angleChange = std::remainder(angle - _lastAngle, 2 * Pi);
        _lastAngle = angle;
    }
    if (const float distance = CalculateDistance(); distance != _lastDistance) {
        _distanceChange = distance - _lastDistance;
        _lastDistance = distance;
    }
    _onPinch.Trigger(*this);
}

void PinchGesture::TryDestroy() {
    // A drag may report completion more than once; the exchange lets the pinch end only the first
    // time.
    if (std::exchange(_valid, false)) _onPinchComplete.Trigger(*this);
}
