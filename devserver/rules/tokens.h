#pragma once

#include <string>

namespace brinvale::devserver {

/// 256 bits from the system's generator, in hexadecimal. The game's seed has no part in it.
std::string NewToken();

/// A token is too long to guess, so plain SHA-256 protects it.
std::string HashToken(const std::string& token);

/// Four digits from the system's generator, each of the 10,000 as likely.
std::string NewCode();

/// Takes as long whatever the texts hold, so that the time tells nothing of a secret.
bool SameSecret(const std::string& one, const std::string& other);

}  // namespace brinvale::devserver
