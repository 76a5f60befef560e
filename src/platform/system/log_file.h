#pragma once

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

namespace brinvale {

/// Writes every log line to a file, and errors to the terminal as well. The lines before these (of
/// the previous run, or of this one once it has written 8 MB) are kept beside it as `<name>.old`.
class LogFile {
public:
    /// Throws when the file cannot be written.
    explicit LogFile(std::filesystem::path path);

private:
    void StartNewFile();
    void Write(LogKind kind, std::string_view line);

    std::filesystem::path path;
    std::ofstream file;
    std::size_t size = 0;
    LogListener listener;
};

}  // namespace brinvale
