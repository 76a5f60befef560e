/*
 * Copies a text in one pass, replacing each numbered placeholder that has an argument and leaving
 * other characters as they are.
 */
#include "foundations/language/format.h"

#include <charconv>

namespace brinvale {

std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string> arguments) {
    std::string filled;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end; ++at) {
        if (*at == '{') {
            size_t index = 0;
            const auto [after, error] = std::from_chars(at + 1, end, index);
            // With two arguments "{1}" is replaced, while "{2}", "{}" and an unclosed "{1" fail
            // here and are copied as they stand.
            if (error == std::errc() && after != end && *after == '}' && index < arguments.size()) {
                filled += std::data(arguments)[index];
                // Stops on the closing brace, which the loop's own step then passes.
                at = after;
                continue;
            }
        }
        filled += *at;
    }
    return filled;
}

}  // namespace brinvale
