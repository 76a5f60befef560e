#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace brinvale {

/// Keeps the end of the log, without warnings, for the report that follows a server error.
class LogRecorder : public Component {
public:
    /// In 16-bit text units, which is how the server counts.
    static constexpr std::size_t LOG_MAX_LENGTH = 65000;

    /// Never begins inside a letter.
    const std::string& LogString() const { return text; }
    /// Stops recording; the text stays.
    void ClearAndClose() { listener.reset(); }

private:
    void OnEnable() override;
    void OnDisable() override { ClearAndClose(); }
    void Record(LogKind kind, std::string_view message);

    std::string text;
    std::size_t length = 0;
    std::optional<LogListener> listener;
};

}  // namespace brinvale
