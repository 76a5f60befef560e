#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace brinvale {

std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string> arguments);

/// Puts the arguments in place of {0}, {1}, ... in a translated text.
///
/// Translations and player names come from outside, so nothing here is an error: a stray brace or
/// an index without an argument stays as text, and the arguments are never scanned.
template <class... Args>
std::string Format(std::string_view text, const Args&... arguments) {
    return FillPlaceholders(text, {fmt::format("{}", arguments)...});
}

}  // namespace brinvale
