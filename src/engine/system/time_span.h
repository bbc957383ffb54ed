/*
 * Holds a duration as one signed 64-bit count of ticks, from which the other readings are worked
 * out on demand. The From functions all pass through FromMilliseconds, so they share its rounding
 * and its limits. Days to Milliseconds split the count into parts, while the Total functions give
 * the whole length in one unit, with a fraction.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

// A length of time in ticks of 100 ns, which may be negative. Amounts too large to hold saturate; NaN is zero.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    // Each is rounded to whole milliseconds.
    static TimeSpan FromMilliseconds(double milliseconds);
    // 1.5 seconds becomes 1500 milliseconds and so 15,000,000 ticks; 0.0004 seconds rounds to
    // zero.
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60'000); }
    static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3'600'000); }
    static TimeSpan FromDays(double days) { return FromMilliseconds(days * 86'400'000); }

    std::int64_t Ticks() const { return _ticks; }

    // The parts a clock would show, each with the sign of the whole.
    int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    // Division and remainder both cut toward zero: minus 90 minutes gives 0 days, -1 hours and -30
    // minutes.
    int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    // The conversion to double comes before the division, so 90 minutes is 1.5 hours and not 1.
    double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    // "[-][days.]hh:mm:ss"
    std::string ToString() const;

    TimeSpan operator+(TimeSpan other) const;
    // Goes through the other two operators, so a difference saturates as a sum does.
    TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    TimeSpan operator-() const;
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t _ticks = 0;
};
