/*
 * Writes a duration as a row of numbers with unit words. The entry points choose the units to
 * show, by the size of the span or by what it reaches; ShortFormat then works out a number for
 * each, largest unit first, and UnitFormat looks up the words. Months, weeks and days depend on
 * which larger units are shown, so helpers subtract what those already cover. Average months do
 * not hold whole weeks, so a remainder can turn out negative; the helpers then count from the last
 * whole month.
 */
#include "foundations/text/time_span_formater.h"

#include <array>
#include <cmath>

#include "foundations/language/language_dictionary_definition.h"

namespace brinvale {
namespace {

using Units = TimeSpanFormater::Units;

constexpr int MONTHS_PER_YEAR = 12;
constexpr float WEEKS_PER_YEAR = 52.143f;
constexpr float WEEKS_PER_MONTH = 4.34f;
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int SECONDS_PER_HOUR = 60 * SECONDS_PER_MINUTE;
constexpr int SECONDS_PER_DAY = 24 * SECONDS_PER_HOUR;

struct UnitKeys {
    DictionaryKeys abbreviation;
    DictionaryKeys one;
    DictionaryKeys many;
};

// The rows must keep the order of TimeUnit, whose value UnitFormat uses as the index.
constexpr auto unitKeys = [] {
    using enum DictionaryKeys;
    return std::to_array<UnitKeys>({
        {datetime_year_short, datetime_one_year_long, datetime_year_long},
        {datetime_month_short, datetime_one_month_long, datetime_month_long},
        {datetime_week_short, datetime_one_week_long, datetime_week_long},
        {datetime_day_short, datetime_one_day_long, datetime_day_long},
        {datetime_hour_short, datetime_one_hour_long, datetime_hour_long},
        {datetime_minute_short, datetime_one_minute_long, datetime_minute_long},
        {datetime_second_short, datetime_one_second_long, datetime_second_long},
    });
}();

int Nearest(float number) {
    return static_cast<int>(std::lrint(number));
}

/// What is left of `count` beside the nearest whole number of months; may be negative.
int BeyondNearestMonth(int count, float perMonth) {
    // 35 days lie nearest to one month, or 30 days, and leave 5; 50 days lie nearest to two
    // months, or 61 days, and leave -11.
    return count - Nearest(Nearest(count / perMonth) * perMonth);
}

int DaysIntoMonth(TimeSpan span) {
    // 100 days hold 3 whole months, rounded to 91 days, which leaves 9.
    return std::max(0, span.days - Nearest(span.GetMonths() * TimeSpan::DAYS_PER_MONTH));
}

int Months(TimeSpan span, Units shown) {
    const bool afterYears = shown.years && span.IsMoreThanAYear();
    // 400 days are 13 months; beside the 1 year only 1 month is left to show.
    return span.GetMonths() - (afterYears ? MONTHS_PER_YEAR * span.GetYears() : 0);
}

int Weeks(TimeSpan span, Units shown) {
    if (!shown.months || span.GetMonths() < 1) return span.GetWeeks();
    // Within the first year, 100 days are 14 weeks less 3 times 4.34, or 0.98, which rounds to 1.
    const int weeks =
        span.IsMoreThanAYear()
            ? BeyondNearestMonth(span.GetWeeks() - Nearest(span.GetYears() * WEEKS_PER_YEAR),
                                 WEEKS_PER_MONTH)
            : Nearest(span.GetWeeks() - span.GetMonths() * WEEKS_PER_MONTH);
    // 61 days are 8 weeks and 2 months, and 8 less 8.68 rounds to -1. The days since the second
    // month, here 0, are then divided into weeks instead.
    return weeks >= 0 ? weeks : DaysIntoMonth(span) / TimeSpan::DAYS_PER_WEEK;
}

int Days(TimeSpan span, Units shown) {
    // With weeks hidden the days are those of the whole span, so a countdown of ten days reads 10
    // and not 3.
    if (!shown.weeks || span.days < 0) return span.days;
    if (span.IsMoreThanAYear()) {
        const int intoYear = span.days - Nearest(span.GetYears() * TimeSpan::DAYS_PER_YEAR);
        const int days =
            BeyondNearestMonth(intoYear, TimeSpan::DAYS_PER_MONTH) % TimeSpan::DAYS_PER_WEEK;
        if (days >= 0) return days;
    }
    // Used within the first year and when the count above is negative. 415 days are 50 into the
    // year, which gives -11 and then -4; the 19 days since the thirteenth month give 5 here, and 2
    // in Weeks.
    return DaysIntoMonth(span) % TimeSpan::DAYS_PER_WEEK;
}

Units LargestUnit(int seconds) {
    // A negative count is shown in days, so -30 s gives zero days.
    if (seconds < 0 || seconds >= SECONDS_PER_DAY) return {.days = true};
    if (seconds >= SECONDS_PER_HOUR) return {.hours = true};
    if (seconds >= SECONDS_PER_MINUTE) return {.minutes = true};
    return {.seconds = true};
}

}  // namespace

std::string TimeSpanFormater::StaticFormatFromSeconds(int seconds, DateTimeFormat format) const {
    return ShortFormat(TimeSpan(std::chrono::seconds(seconds)), format, LargestUnit(seconds));
}

std::string TimeSpanFormater::DinamicFormatFromSeconds(int seconds, DateTimeFormat format) const {
    const Units largest = LargestUnit(seconds);
    // A unit is shown if it is the largest or comes right after it: 7500 s give 2 hours and 5
    // minutes. Below a minute the seconds stand alone.
    return ShortFormat(TimeSpan(std::chrono::seconds(seconds)), format,
                       {.days = largest.days,
                        .hours = largest.hours || largest.days,
                        .minutes = largest.minutes || largest.hours,
                        .seconds = largest.seconds || largest.minutes});
}

std::string TimeSpanFormater::AutomaticShortFormat(TimeSpan span, DateTimeFormat format) const {
    // The flags look at the whole span and not at what is left beside larger units, so a shown
    // number can be zero: 7 days give 1 week and 0 days.
    return ShortFormat(span, format,
                       {.years = span.GetYears() > 0,
                        .months = span.GetMonths() > 0,
                        .weeks = span.GetWeeks() > 0,
                        .days = span.days > 0,
                        .hours = span.hours > 0,
                        .minutes = span.minutes > 0,
                        .seconds = span.seconds > 0});
}

std::string TimeSpanFormater::ShortFormat(TimeSpan span, DateTimeFormat format, Units shown) const {
    std::string text;
    const auto append = [&](TimeUnit unit, long long number) {
        if (!text.empty()) text += format == DateTimeFormat::Short ? " " : ", ";
        text += UnitFormat(unit, format, number);
    };

    // With carrying, 5400 s shown in minutes alone are 90; without it they are the 30 left over
    // from an hour that is not shown.
    const bool carry = !shown.ableHoursMinutesSecondsHiddden;
    // The product is made in long long from the start, because the seconds of many days would
    // overflow an int.
    const long long allHours = span.days * 24LL + span.hours;
    const long long allMinutes = allHours * 60 + span.minutes;
    const long long allSeconds = allMinutes * 60 + span.seconds;

    using enum TimeUnit;
    if (shown.years) append(Year, span.GetYears());
    if (shown.months) append(Month, Months(span, shown));
    if (shown.weeks) append(Week, Weeks(span, shown));
    if (shown.days) append(Day, Days(span, shown));
    if (shown.hours) append(Hour, carry && !shown.days ? allHours : span.hours);
    if (shown.minutes) append(Minute, carry && !shown.hours ? allMinutes : span.minutes);
    if (shown.seconds) append(Second, carry && !shown.minutes ? allSeconds : span.seconds);
    return text;
}

std::string TimeSpanFormater::UnitFormat(TimeUnit unit, DateTimeFormat format,
                                         long long number) const {
    const UnitKeys& keys = unitKeys[static_cast<size_t>(unit)];
    if (format == DateTimeFormat::Short) return languageDef.Format(keys.abbreviation, number);
    // Just the number 1 takes the singular; 0 and negative numbers take the plural.
    return languageDef.Format(number == 1 ? keys.one : keys.many, number);
}

}  // namespace brinvale
