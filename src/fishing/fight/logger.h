#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "foundations/data/variable.h"
#include "foundations/text/culture.h"

namespace brinvale {

/// Writes the record of a fight, from which the server checks its outcome. Only the end is kept.
class Logger : public Component {
public:
    static constexpr std::size_t maxLength = 5000;

    struct Config {
        StringVariable& log;
        /// Seconds between two lines of FrequencyLog.
        float frequency = 0.1f;
        Culture culture = Culture::OfDevice();
    };
    explicit Logger(Config config) : config(std::move(config)) {}

    /// Discards the last fight's record.
    void StartLog();
    void StopLog() { logging = false; }
    void Log(float joystick_pos, float fish_pos, float cursor_pos);

    /// Call it every frame.
    void FrequencyLog(float value);
    void StopPauseLog(std::string_view message);
    void ResumeLog(std::string_view message);

private:
    std::string InCulture(std::string number) const;
    void AppendLine(std::string_view line);

    Config config;
    float counter = 0;
    bool logging = false;
};

}  // namespace brinvale
