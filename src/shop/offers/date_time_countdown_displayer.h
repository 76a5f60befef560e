#pragma once

#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/device/wall_clock.h"
#include "foundations/text/time_span_formater.h"

namespace brinvale {

class Text;

/// Counts its object's text down to a date, once a second. Dates are in UTC.
class DateTimeCountdownDisplayer : public Component {
public:
    using EndOfCountdownCallback = std::function<void()>;

    struct Config {
        const LanguageDictionaryDefinition& languageDefinition;
        DateTimeFormat format = DateTimeFormat::Short;
        /// Without them it shows the two largest units.
        std::optional<TimeSpanFormater::Units> units;
    };
    explicit DateTimeCountdownDisplayer(Config config);

    void StartCounter(int seconds, EndOfCountdownCallback callback);
    /// Replaces a running countdown.
    void StartRemainingTimeCountdown(DateTime end);

    EndOfCountdownCallback endCallback;

private:
    void UpdateRemainingTime();

    Config config;
    Text& text;
    DateTime endDate;
};

}  // namespace brinvale
