#pragma once

#include <exception>
#include <string_view>

/// Breadcrumbs and caught failures for whoever investigates a crash. They go to the log and leave
/// the device only with it, so nothing secret or personal may be handed in.
namespace brinvale::CrashReporter {

void Log(std::string_view line);
void SetCustomKey(std::string_view key, std::string_view value);
void LogException(const std::exception& error);

}  // namespace brinvale::CrashReporter
