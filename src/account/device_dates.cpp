/*
 * Stores dates as plain decimal text in the device preferences and turns them back into time
 * points. Writing and reading use the same tick unit, so a value survives the round trip exactly,
 * and HoursSince builds on the reader.
 */
#include "account/device_dates.h"

#include <charconv>
#include <string>

#include "engine/device/preferences.h"

namespace brinvale {

std::optional<DateTime> ReadDeviceDate(const Preferences& preferences, std::string_view key) {
    if (!preferences.HasKey(key)) return std::nullopt;
    const std::string text = preferences.GetString(key);
    DateTime::rep ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text has to be a number: "123" passes, while "123x", an empty text or one too
    // large for the tick type gives no date.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return DateTime(DateTime::duration(ticks));
}

void WriteDeviceDate(Preferences& preferences, std::string_view key, DateTime local) {
    preferences.SetString(key, std::to_string(local.time_since_epoch().count()));
}

std::optional<double> HoursSince(const Preferences& preferences, std::string_view key,
                                 DateTime local) {
    const std::optional<DateTime> stored = ReadDeviceDate(preferences, key);
    if (!stored) return std::nullopt;
    // A gap of 90 minutes gives 1.5; a stored date later than `local` gives a negative number.
    return std::chrono::duration<double, std::ratio<3600>>(local - *stored).count();
}

}  // namespace brinvale
