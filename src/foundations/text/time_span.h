/*
 * Splits a number of seconds into days, hours, minutes and seconds, and derives years, months and
 * weeks from the days. Those three are each taken from the whole day count and so overlap: 100
 * days are 14 weeks and also 3 months. The range tests build on these values, and all of them are
 * false for a zero or negative span.
 */
#pragma once

#include <chrono>

namespace brinvale {

/// A duration seen as whole days and the parts of the last day. Every part has the span's sign.
struct TimeSpan {
    static constexpr float DAYS_PER_YEAR = 365.2425f;
    // A twelfth of the year above, so that twelve months and one year cover the same days.
    static constexpr float DAYS_PER_MONTH = 30.436875f;
    static constexpr int DAYS_PER_WEEK = 7;

    // Division and remainder cut toward zero: 90'061 s give 1 day, 1 hour, 1 minute and 1 second,
    // while -90 s give -1 minute and -30 seconds.
    constexpr explicit TimeSpan(std::chrono::seconds span)
        : days(static_cast<int>(span / std::chrono::days(1))),
          hours(static_cast<int>(span / std::chrono::hours(1) % 24)),
          minutes(static_cast<int>(span / std::chrono::minutes(1) % 60)),
          seconds(static_cast<int>(span.count() % 60)) {}

    // Counts whole average years: 365 days are still 0 years, 366 are 1.
    constexpr int GetYears() const { return static_cast<int>(days / double{DAYS_PER_YEAR}); }
    constexpr int GetMonths() const { return static_cast<int>(days / double{DAYS_PER_MONTH}); }
    constexpr int GetWeeks() const { return days / DAYS_PER_WEEK; }

    constexpr bool IsMoreThanAYear() const { return GetYears() >= 1; }
    constexpr bool IsMoreThanAMonthAndLessThanAYear() const {
        return GetYears() == 0 && GetMonths() >= 1;
    }
    // Holds from 7 to 30 days, since 31 days make the first whole month.
    constexpr bool IsMoreThanAWeekAndLessThanAMonth() const {
        return GetMonths() == 0 && days >= DAYS_PER_WEEK;
    }
    constexpr bool IsMoreThanAnDayAndLessThanAWeek() const {
        return days >= 1 && days < DAYS_PER_WEEK;
    }
    constexpr bool IsMoreThanAnHourAndLessThanAnDay() const { return days == 0 && hours >= 1; }
    constexpr bool IsMoreThanAMinuteAndLessThanAnHour() const {
        return days == 0 && hours == 0 && minutes >= 1;
    }
    constexpr bool IsMoreThanASecondAndLessThanAMinute() const {
        return days == 0 && hours == 0 && minutes == 0 && seconds >= 1;
    }

    int days;
    int hours;
    int minutes;
    int seconds;
};

}  // namespace brinvale
