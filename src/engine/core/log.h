#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace brinvale {

enum class LogKind { Info, Warning, Error, Exception };

/// Receives every log line for as long as it lives.
class LogListener {
public:
    using Callback = std::function<void(LogKind, std::string_view)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    friend void WriteLog(LogKind kind, std::string_view line);
    Callback callback;
};

/// Main thread only.
void WriteLog(LogKind kind, std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogKind::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogKind::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogKind::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Runs a handler; what it throws is logged and the game goes on.
template <class Handler>
void Guarded(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        WriteLog(LogKind::Exception, error.what());
    }
}

}  // namespace brinvale
