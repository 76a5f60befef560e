#pragma once

#include <cstddef>
#include <string_view>

namespace brinvale {

/// Removes the first letter from a non-empty text. A broken sequence reads as U+FFFD.
char32_t TakeLetter(std::string_view& text);

/// The bytes that the first `count` letters take.
std::size_t BytesOfLetters(std::string_view text, std::size_t count);

std::size_t CountLetters(std::string_view text);

}  // namespace brinvale
