/*
 * Gives a benchmark a disk cache in a uniquely named temporary folder, and deletes that folder on
 * destruction.
 */
#include "scratch_cache.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace brinvale::bench {
namespace {

std::filesystem::path FreshFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "brinvale-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the cache");
    return pattern;
}

}  // namespace

// The folder is declared before the cache, so it exists when the cache opens.
ScratchCache::ScratchCache() : folder(FreshFolder()), cache(folder) {}

ScratchCache::~ScratchCache() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace brinvale::bench
