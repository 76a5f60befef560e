#pragma once

#include <string_view>

namespace brinvale {

/// English for what can be shown before the language file arrives: it comes from the server, so
/// it cannot say that the server is out of reach. Empty for any other key.
std::string_view EarlyText(std::string_view key);

}  // namespace brinvale
