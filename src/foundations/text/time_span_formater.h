#pragma once

#include <string>

#include "foundations/text/time_span.h"

namespace brinvale {

class LanguageDictionaryDefinition;

/// "2h 5m" or "2 hours, 5 minutes".
enum class DateTimeFormat { Short = 0, Long = 1 };

enum class TimeUnit { Year, Month, Week, Day, Hour, Minute, Second };

/// Writes durations with the unit words of the current language.
class TimeSpanFormater {
public:
    /// The units that a text shows.
    struct Units {
        bool years = false;
        bool months = false;
        bool weeks = false;
        bool days = false;
        bool hours = false;
        bool minutes = false;
        bool seconds = false;
        /// When clear, a unit shown without the next larger one takes over its time: "90m".
        bool ableHoursMinutesSecondsHiddden = true;
    };

    explicit TimeSpanFormater(const LanguageDictionaryDefinition& languageDef)
        : languageDef(languageDef) {}

    /// The largest unit alone, days at most: "2h".
    std::string StaticFormatFromSeconds(int seconds,
                                        DateTimeFormat format = DateTimeFormat::Short) const;
    /// The two largest units, as nearly every countdown shows them: "2h 0m".
    std::string DinamicFormatFromSeconds(int seconds,
                                         DateTimeFormat format = DateTimeFormat::Short) const;
    /// Every unit that the span reaches.
    std::string AutomaticShortFormat(TimeSpan span, DateTimeFormat format) const;
    std::string ShortFormat(TimeSpan span, DateTimeFormat format, Units shown) const;
    std::string UnitFormat(TimeUnit unit, DateTimeFormat format, long long number) const;

private:
    const LanguageDictionaryDefinition& languageDef;
};

}  // namespace brinvale
