/*
 * Builds the fight's record as lines of text in a shared string variable. `StartLog` empties it
 * and opens the gate that `Log` and `FrequencyLog` check, while the pause and resume messages are
 * written whether it is open or not. Numbers are rounded or formatted first, then given the
 * culture's decimal separator.
 */
#include "fishing/fight/logger.h"

#include <fmt/format.h>

#include <cmath>

namespace brinvale {
namespace {

std::string TwoDecimals(float value) {
    // Halves round away from zero, and adding zero drops the sign of "-0.00".
    return fmt::format("{:.2f}", std::round(value * 100.0) / 100 + 0.0);
}

}  // namespace

void Logger::StartLog() {
    config.log.Value.clear();
    logging = true;
    counter = 0;
}

void Logger::Log(float joystick_pos, float fish_pos, float cursor_pos) {
    if (!logging) return;
    AppendLine(fmt::format("joystick_pos={},fish_pos={},cursor_pos={}",
                           InCulture(TwoDecimals(joystick_pos)), InCulture(TwoDecimals(fish_pos)),
                           InCulture(TwoDecimals(cursor_pos))));
}

void Logger::FrequencyLog(float value) {
    if (!logging) return;
    counter += DeltaTime();
    if (counter < config.frequency) return;
    AppendLine(InCulture(fmt::to_string(value)));
    // Starts again from zero, so time beyond the interval is not carried over.
    counter = 0;
}

void Logger::StopPauseLog(std::string_view message) {
    AppendLine(message);
    logging = false;
}

void Logger::ResumeLog(std::string_view message) {
    AppendLine(message);
    logging = true;
    counter = 0;
}

std::string Logger::InCulture(std::string number) const {
    const std::size_t point = number.find('.');
    if (point != std::string::npos) number.replace(point, 1, config.culture.decimalSeparator);
    return number;
}

void Logger::AppendLine(std::string_view line) {
    std::string& text = config.log.Value;
    text.append(line).push_back('\n');
    // Cuts bytes from the front, so the oldest line kept may be a fragment: 5020 bytes lose their
    // first 20.
    if (text.size() > maxLength) text.erase(0, text.size() - maxLength);
}

}  // namespace brinvale
