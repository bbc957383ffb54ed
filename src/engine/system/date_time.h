#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/system/time_span.h"

// A local date and time, as ticks of 100 ns since the start of year 1. Values come from saves and so may be absurd:
// whatever lies outside the years 1 to 9999 is clamped to them, and nothing here throws.
class DateTime {
public:
    DateTime() = default;
    explicit DateTime(std::int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // The application's wall clock, which tests and the driver can set.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    static DateTime MaxValue();

    // Days since 1899-12-30 with the time of day as the fraction, rounded to milliseconds on reading. NaN is day 0.
    static DateTime FromOleDays(double days);
    double ToOleDays() const;

    // Ticks since 1601-01-01 UTC. Writing converts from local time; reading gives the UTC time.
    std::int64_t ToFileTime() const;
    static DateTime FromFileTimeUtc(std::int64_t fileTime);

    std::int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;  // from 1
    int DayOfWeek() const;  // Sunday is 0
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    // A format of one letter is written as the culture ("pt-BR") likes it: "d" short date, "D" long date, "t" short
    // time, "T" long time, "f" and "F" long date with short and long time, "g" and "G" (the default) the same with the
    // short date. Any longer format is a picture of yyyy yy MMMM MMM MM M dddd ddd dd d HH H hh h mm m ss s fff tt and
    // 'quoted text'. An empty or unknown culture stands for "en-US".
    std::string ToString(std::string_view format = {}, std::string_view culture = {}) const;

    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(_ticks) + span).Ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};
