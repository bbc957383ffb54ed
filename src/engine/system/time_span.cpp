/*
 * Builds, prints and adds time spans, stopping at plus or minus MaxTicks where a result would
 * overflow.
 */
#include "engine/system/time_span.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/format.h"

namespace {
constexpr std::int64_t MaxTicks = std::numeric_limits<std::int64_t>::max();
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    if (std::isnan(milliseconds)) return {};
    // Clamping before the rounding keeps the multiplication below from overflowing.
    constexpr double limit = MaxTicks / TicksPerMillisecond;
    return TimeSpan(std::llround(std::clamp(milliseconds, -limit, limit)) * TicksPerMillisecond);
}

std::string TimeSpan::ToString() const {
    if (_ticks < 0) return "-" + (-*this).ToString();
    return (Days() > 0 ? Format("{0}.", Days()) : "") + Format("{0:00}:{1:00}:{2:00}", Hours(), Minutes(), Seconds());
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // A sum overflows only when both signs agree, so either one tells which end to stop at.
    if (__builtin_add_overflow(_ticks, other._ticks, &sum)) sum = _ticks < 0 ? -MaxTicks : MaxTicks;
    return TimeSpan(sum);
}

// The lowest 64-bit value has no positive counterpart, so it is raised by one first.
TimeSpan TimeSpan::operator-() const { return TimeSpan(-std::max(_ticks, -MaxTicks)); }
