/*
 * Decodes UTF-8 one letter at a time. The two measuring functions step with the same decoder, so
 * they agree on where a letter ends even in broken text.
 */
#include "engine/ui/text/utf8.h"

#include <bit>

namespace brinvale {

char32_t TakeLetter(std::string_view& text) {
    constexpr char32_t replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement;

    char32_t letter = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text and starts the next letter: E2 82 41 reads as
        // U+FFFD, then as 'A'.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
        letter = letter << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return letter <= 0x10FFFF ? letter : replacement;
}

std::size_t BytesOfLetters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeLetter(rest);
    return text.size() - rest.size();
}

std::size_t CountLetters(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) TakeLetter(text);
    return count;
}

}  // namespace brinvale
