#pragma once

#include <limits>

#include "engine/core/time.h"

// A moment on the unscaled clock.
class TimeMark {
public:
    explicit TimeMark(float initialMark = 0) : _lastMark(initialMark) {}

    void Reset() { _lastMark = Time::UnscaledNow(); }
    // Whether more than this has gone by since the mark.
    bool Passed(float seconds) const { return _lastMark + seconds < Time::UnscaledNow(); }

private:
    float _lastMark;
};

// Valid for a time of the unscaled clock after each Reset. It starts expired.
class TimeoutTracker {
public:
    explicit TimeoutTracker(float timeout) : _timeout(timeout) {}

    void Reset() { _mark.Reset(); }
    bool IsExpired() const { return _mark.Passed(_timeout); }
    bool IsValid() const { return !IsExpired(); }

private:
    TimeMark _mark{std::numeric_limits<float>::lowest()};
    float _timeout;
};
