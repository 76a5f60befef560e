#pragma once

#include <filesystem>

#include "platform/storage/disk_cache.h"

namespace brinvale::bench {

/// The game's disk cache in a fresh temporary folder, removed with it: downloads lie on disk as on
/// a real device, not in the measured memory.
class ScratchCache {
public:
    ScratchCache();
    ~ScratchCache();
    ScratchCache(const ScratchCache&) = delete;
    ScratchCache& operator=(const ScratchCache&) = delete;

    ContentCache& Get() { return cache; }

private:
    std::filesystem::path folder;
    DiskCache cache;
};

}  // namespace brinvale::bench
