/*
 * Writes crash report lines, keys and exception texts to the log; brinvale::Log is qualified
 * because the Log declared here hides it.
 */
#include "services/crash_reporter.h"

#include "engine/core/log.h"

namespace brinvale::CrashReporter {

void Log(std::string_view line) {
    brinvale::Log("Crash reporter: {}", line);
}

void SetCustomKey(std::string_view key, std::string_view value) {
    brinvale::Log("Crash reporter: {} = {}", key, value);
}

void LogException(const std::exception& error) {
    WriteLog(LogKind::Exception, error.what());
}

}  // namespace brinvale::CrashReporter
