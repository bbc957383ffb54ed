/*
 * Converts between a single count of local ticks and calendar fields, other systems' day and tick
 * counts, and written text. The constructors clamp the count, and the arithmetic goes back through
 * them, so results stay within the supported years. Calendar fields are computed from the ticks at
 * each call. For text, ToString looks up or makes an ICU formatter, which takes either a skeleton
 * for a one-letter format or a translated picture for a longer one.
 */
#include "engine/system/date_time.h"

#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <map>
#include <memory>

#include "engine/core/application.h"
#include "engine/core/statics.h"
#include "engine/text/utf8.h"

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t TicksAtStartOf(chrono::year_month_day date) {
    constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1;
    return (chrono::sys_days(date) - firstDay).count() * TimeSpan::TicksPerDay;
}

// The last tick of the year 9999, one before the year 10000 begins.
constexpr std::int64_t MaxTicks = TicksAtStartOf(chrono::year(10000) / 1 / 1) - 1;
constexpr std::int64_t FileEpoch = TicksAtStartOf(chrono::year(1601) / 1 / 1);
constexpr std::int64_t OleEpoch = TicksAtStartOf(chrono::year(1899) / 12 / 30);
constexpr std::int64_t UnixEpoch = TicksAtStartOf(chrono::year(1970) / 1 / 1);

// Dropping the time of day first makes the division exact. Otherwise, before 1970, truncation
// towards zero would give the following day.
chrono::year_month_day CalendarDate(DateTime time) {
    return chrono::sys_days(chrono::days((time.Date().Ticks() - UnixEpoch) / TimeSpan::TicksPerDay));
}

// ICU takes any well-formed tag, even for a language it has no data on, so the language is looked
// up among the available locales. Only the language is compared, so a known one with an unlisted
// region is kept.
icu::Locale LocaleOf(std::string_view culture) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(Replace(culture, "_", "-"), status);
    int32_t count = 0;
    const icu::Locale* known = icu::DateFormat::getAvailableLocales(count);
    const bool isKnown = std::any_of(known, known + count, [&](const icu::Locale& candidate) {
        return std::string_view(candidate.getLanguage()) == locale.getLanguage();
    });
    return U_SUCCESS(status) && isKnown ? locale : icu::Locale::getUS();
}

// The fields that a standard format shows, for ICU to arrange.
std::string SkeletonOf(char format) {
    // In a skeleton, j stands for the hour in the culture's own 12 or 24 hour style. The format
    // "f" is joined up as yMMMMEEEEdjm.
    switch (format) {
        case 'd': return "yMd";
        case 'D': return "yMMMMEEEEd";
        case 't': return "jm";
        case 'T': return "jms";
        case 'f': return SkeletonOf('D') + SkeletonOf('t');
        case 'F': return SkeletonOf('D') + SkeletonOf('T');
        case 'g': return SkeletonOf('d') + SkeletonOf('t');
        default: return SkeletonOf('d') + SkeletonOf('T');
    }
}

// ICU spells a few fields differently and gives a meaning to every unquoted letter.
std::string IcuPatternOf(std::string_view picture) {
    // Works through runs of equal characters and quotes whatever is not a field. "dddd, d MMMM"
    // becomes EEEE', 'd' 'MMMM, and "h:mm tt" becomes h':'mm' 'a. Quotes in the picture only
    // switch the mode and are not copied.
    std::string pattern;
    bool quoted = false;
    bool quoteOpen = false;
    for (size_t i = 0; i < picture.size();) {
        const char letter = picture[i];
        if (letter == '\'') {
            quoted = !quoted;
            ++i;
            continue;
        }
        const size_t run = std::min(picture.find_first_not_of(letter, i), picture.size()) - i;
        const bool isField = !quoted && Contains("yMdHhmsft", picture.substr(i, 1));
        // A quote is due just when the kind of text changes: a field closes an open one, and plain
        // text opens one when none is open.
        if (isField == quoteOpen) pattern += '\'';
        quoteOpen = !isField;
        if (isField && letter == 't') {
            pattern += 'a';
        } else if (isField && letter == 'f') {
            pattern.append(run, 'S');
        } else {
            // Three or more d ask for the name of the weekday, which ICU spells with E; one or two
            // stay the day of the month.
            pattern.append(run, isField && letter == 'd' && run > 2 ? 'E' : letter);
        }
        i += run;
    }
    return quoteOpen ? pattern + '\'' : pattern;
}

// Null when ICU cannot make one.
std::unique_ptr<icu::DateFormat> MakeFormatter(std::string_view format, std::string_view culture) {
    const icu::Locale locale = LocaleOf(culture);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateFormat> formatter;
    if (format.size() > 1) {
        formatter =
            std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(IcuPatternOf(format)), locale, status);
    } else {
        const auto skeleton = icu::UnicodeString::fromUTF8(SkeletonOf(format.empty() ? 'G' : format[0]));
        formatter.reset(icu::DateFormat::createInstanceForSkeleton(skeleton, locale, status));
    }

    // The ticks are local already, and count Gregorian days all the way back.
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(*icu::TimeZone::getGMT(), locale, status));
    if (auto* gregorian = dynamic_cast<icu::GregorianCalendar*>(calendar.get())) {
        // By default ICU switches to the Julian calendar before October 1582. Moving the change
        // back to the start of year 1 keeps its dates in step with CalendarDate.
        gregorian->setGregorianChange(TimeSpan(-UnixEpoch).TotalMilliseconds(), status);
    }
    // ICU calls do nothing once the status holds a failure, so this one check covers all the steps
    // above.
    if (U_FAILURE(status) || !formatter) return nullptr;
    // The formatter owns the calendar from here on, hence the release.
    formatter->adoptCalendar(calendar.release());
    return formatter;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks) : _ticks(std::clamp<std::int64_t>(ticks, 0, MaxTicks)) {}

// Only year and month are clamped; the rest is added as spans and carries over. Month 13 becomes
// December, while 31 February 2026 is 1 February plus 30 days, or 3 March.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const DateTime startOfMonth(TicksAtStartOf(chrono::year(std::clamp(year, 1, 9999)) / std::clamp(month, 1, 12) / 1));
    *this = startOfMonth.AddDays(day - 1.0).AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

DateTime DateTime::Now() { return DateTime(Application::NowTicks()); }
DateTime DateTime::MaxValue() { return DateTime(MaxTicks); }

// Before the epoch only the whole days count backwards: -1.25 is six in the morning of the day before.
DateTime DateTime::FromOleDays(double days) {
    // For -1.25 the whole part is -1, giving 1899-12-29, and the remaining 0.25 is added forwards,
    // giving 06:00.
    const double whole = std::trunc(days);
    return DateTime(OleEpoch).AddDays(whole).AddDays(std::abs(days - whole));
}

double DateTime::ToOleDays() const {
    const DateTime epoch(OleEpoch);
    // The reverse of FromOleDays: 1899-12-29 06:00 is -1 whole day, less 0.25 for the time, or
    // -1.25.
    return *this < epoch ? (Date() - epoch).TotalDays() - TimeOfDay().TotalDays() : (*this - epoch).TotalDays();
}

std::int64_t DateTime::ToFileTime() const {
    std::tm local{};
    local.tm_year = Year() - 1900;
    local.tm_mon = Month() - 1;
    local.tm_mday = Day();
    local.tm_hour = Hour();
    local.tm_min = Minute();
    // A negative value lets mktime decide whether summer time applies on that date.
    local.tm_isdst = -1;
    std::mktime(&local);
    // mktime is called only for the offset, in seconds east of UTC; the ticks keep their full
    // precision. At two hours east, 7200 seconds come off and 12:00 local is written as 10:00.
    return _ticks - local.tm_gmtoff * TimeSpan::TicksPerSecond - FileEpoch;
}

DateTime DateTime::FromFileTimeUtc(std::int64_t fileTime) { return DateTime(FileEpoch) + TimeSpan(fileTime); }

int DateTime::Year() const { return static_cast<int>(CalendarDate(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(CalendarDate(*this)).c_encoding()); }

std::string DateTime::ToString(std::string_view format, std::string_view culture) const {
    // Making a formatter is most of the cost, and few formats and cultures are ever asked for.
    using Formatters = std::map<std::string, std::unique_ptr<icu::DateFormat>>;
    auto& formatters = Static<Formatters>();
    // The line break keeps the two parts apart, so that different pairs do not run together into
    // one key.
    const std::string key = fmt::format("{}\n{}", format, culture);
    auto found = formatters.find(key);
    // A failed attempt is stored too, as null, so it is not repeated and gives an empty text each
    // time.
    if (found == formatters.end()) found = formatters.emplace(key, MakeFormatter(format, culture)).first;
    if (!found->second) return {};
    const icu::DateFormat* formatter = found->second.get();

    icu::UnicodeString written;
    // Dividing before subtracting rounds down on both sides of 1970. One tick before 1970 gives -1
    // ms, still in 1969; subtracting first would truncate it to 0 and show the new year.
    formatter->format(
        static_cast<UDate>(_ticks / TimeSpan::TicksPerMillisecond - UnixEpoch / TimeSpan::TicksPerMillisecond),
        written);
    std::string text;
    // Few fonts have the narrow space that ICU sets before "PM".
    return Replace(written.toUTF8String(text), "\u202F", " ");
}
