#include "startup/log_recorder.h"

namespace brinvale {
namespace {

/// What a byte of UTF-8 adds to the length in 16-bit units; a letter counts at its first byte.
std::size_t UnitsOf(unsigned char byte) {
    if ((byte & 0xC0) == 0x80) return 0;
    return byte >= 0xF0 ? 2 : 1;
}

std::string_view NameOf(LogKind kind) {
    if (kind == LogKind::Error) return "Error";
    return kind == LogKind::Exception ? "Exception" : "Log";
}

}  // namespace

void LogRecorder::OnEnable() {
    text.clear();
    length = 0;
    listener.emplace(std::bind_front(&LogRecorder::Record, this));
}

void LogRecorder::Record(LogKind kind, std::string_view message) {
    if (kind == LogKind::Warning) return;
    // The empty line is the place of the stack trace, which our log does not have.
    const std::string entry = fmt::format("{}\n{}\n\n", NameOf(kind), message);
    for (const char byte : entry) length += UnitsOf(byte);
    text += entry;

    std::size_t cut = 0;
    while (length > LOG_MAX_LENGTH || UnitsOf(text[cut]) == 0) length -= UnitsOf(text[cut++]);
    text.erase(0, cut);
}

}  // namespace brinvale
