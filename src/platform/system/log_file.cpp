/*
 * Registers as a log listener and turns each line it hears into a time-stamped entry in a file.
 * Write cleans the line, rolls the file over when it has grown too large, and counts what it adds.
 * The constructor and Write share StartNewFile, which resets that count.
 */
#include "platform/system/log_file.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <cstdio>

namespace brinvale {
namespace {

constexpr std::size_t largestFile = 8 << 20;

std::string_view Label(LogKind kind) {
    switch (kind) {
        case LogKind::Info: return "info";
        case LogKind::Warning: return "warning";
        case LogKind::Error: return "error";
        case LogKind::Exception: break;
    }
    return "exception";
}

/// Lines quote servers and other players, whose control characters must not reach a terminal.
std::string Printable(std::string_view line) {
    std::string text(line);
    // Taking unsigned char keeps bytes from 0x80 up, so UTF-8 text survives; as signed chars they
    // would be negative and count as control characters.
    std::ranges::replace_if(
        text, [](unsigned char c) { return (c < ' ' && c != '\n') || c == 0x7f; }, ' ');
    return text;
}

}  // namespace

LogFile::LogFile(std::filesystem::path path)
    : path(std::move(path)),
      listener([this](LogKind kind, std::string_view line) { Write(kind, line); }) {
    StartNewFile();
    if (!file) throw std::runtime_error("cannot write the log " + this->path.string());
}

void LogFile::StartNewFile() {
    namespace fs = std::filesystem;
    std::error_code ignored;
    file.close();
    // Replaces an older `.old`; on a first run there is nothing to rename, and that error is
    // ignored.
    fs::rename(path, path.string() + ".old", ignored);
    file.open(path);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, ignored);
    size = 0;
}

void LogFile::Write(LogKind kind, std::string_view line) {
    // Tested before writing, so a file can pass the limit by one entry.
    if (size > largestFile) StartNewFile();
    const std::string text = Printable(line);
    const std::string entry =
        fmt::format("{:%F %T} {}: {}\n", fmt::localtime(std::time(nullptr)), Label(kind), text);
    // Flushed at once: the last lines before a crash are the ones that matter.
    file << entry << std::flush;
    size += entry.size();
    if (kind >= LogKind::Error) std::fprintf(stderr, "brinvale: %s\n", text.c_str());
}

}  // namespace brinvale
