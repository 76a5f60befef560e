#pragma once

#include <string>

namespace brinvale::devserver {

/// 256 bits from the system's generator, in hexadecimal. The game's seed has no part in it.
std::string NewToken();

/// A token is too long to guess, so plain SHA-256 protects it.
std::string HashToken(const std::string& token);

}  // namespace brinvale::devserver
