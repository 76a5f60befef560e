#pragma once

#include "engine/device/content.h"

#include <filesystem>

namespace brinvale {

/// The content cache, a file for each entry. Files are named by a digest: names come from the
/// server, and must not choose a path.
class DiskCache : public ContentCache {
public:
    explicit DiskCache(std::filesystem::path folder);

    std::optional<std::string> Read(std::string_view name, int version) const override;
    void Write(std::string_view name, int version, std::string_view bytes) override;
    void Remove(std::string_view name, int version) override;
    bool Clear() override;
    /// Mapped: a file is only ever replaced whole, by a rename, so the mapping keeps what it saw.
    CachedBytesPtr Open(std::string_view name, int version) const override;

private:
    std::filesystem::path PathOf(std::string_view name, int version) const;

    std::filesystem::path folder;
};

}  // namespace brinvale
