/*
 * Makes random tokens and mailed codes with OpenSSL's generator, throwing when it fails, and
 * hashes and compares secrets.
 */
#include "rules/tokens.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace brinvale::devserver {

std::string NewToken() {
    std::array<unsigned char, 32> bytes;
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no random bytes");
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

// Unsalted, because the store finds a token by the equality of its hash; another format would shut
// out every token already stored.
std::string HashToken(const std::string& token) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> hash;
    SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), hash.data());
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

std::string NewCode() {
    constexpr uint32_t codes = 10'000;
    // Below the largest multiple of 10,000, so that no code is likelier than another.
    constexpr uint32_t fair = UINT32_MAX - UINT32_MAX % codes;
    // UINT32_MAX is 4,294,967,295, so fair is 4,294,960,000: the 7,296 numbers from there up are
    // drawn again, and each code has 429,496 numbers that lead to it.
    uint32_t number;
    do {
        if (RAND_bytes(reinterpret_cast<unsigned char*>(&number), sizeof number) != 1)
            throw std::runtime_error("no random bytes");
    } while (number >= fair);
    return fmt::format("{:04}", number % codes);
}

bool SameSecret(const std::string& one, const std::string& other) {
    // The lengths must agree first, as CRYPTO_memcmp reads equally many bytes from both.
    return one.size() == other.size() && CRYPTO_memcmp(one.data(), other.data(), one.size()) == 0;
}

}  // namespace brinvale::devserver
