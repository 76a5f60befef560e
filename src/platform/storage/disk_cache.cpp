/*
 * Keeps each name and version pair in a file of its own, whose path is computed afresh for every
 * call, so there is no index in memory to keep in step with the folder. A failed write is logged
 * and otherwise dropped; the entry's earlier file, if any, stays.
 */
#include "platform/storage/disk_cache.h"

#include "platform/storage/files.h"

#include <fmt/format.h>
#include <openssl/sha.h>

namespace brinvale {

namespace fs = std::filesystem;

DiskCache::DiskCache(fs::path folder) : folder(std::move(folder)) {
    MakePrivateFolder(this->folder);
    RemoveDrafts(this->folder);
}

std::optional<std::string> DiskCache::Read(std::string_view name, int version) const {
    return ReadFile(PathOf(name, version));
}

CachedBytesPtr DiskCache::Open(std::string_view name, int version) const {
    return MapFile(PathOf(name, version));
}

void DiskCache::Write(std::string_view name, int version, std::string_view bytes) {
    ReplaceFile(PathOf(name, version), bytes);
}

void DiskCache::Remove(std::string_view name, int version) {
    std::error_code ignored;
    fs::remove(PathOf(name, version), ignored);
}

// Stops at the first entry it cannot remove, so false can leave the cache partly cleared.
bool DiskCache::Clear() {
    std::error_code error;
    for (const auto& file : fs::directory_iterator(folder, error)) {
        if (!fs::remove(file, error)) return false;
    }
    return !error;
}

// The name is 64 hex digits, then for version 3 `-v3`. Another version is another file: writing
// version 4 neither replaces nor removes version 3.
fs::path DiskCache::PathOf(std::string_view name, int version) const {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(name.data()), name.size(), digest.data());
    return folder / fmt::format("{:02x}-v{}", fmt::join(digest, ""), version);
}

}  // namespace brinvale
