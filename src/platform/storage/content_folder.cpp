/*
 * Walks the folder once at construction to index its files by key; a lookup then reads the found
 * file from disk each time.
 */
#include "platform/storage/content_folder.h"

#include "engine/core/resources.h"
#include "platform/storage/files.h"

namespace brinvale {

ContentFolder::ContentFolder(const std::filesystem::path& folder) {
    // With an error code, a folder that cannot be opened yields no files, which the check for an
    // empty index then reports.
    std::error_code missing;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder, missing)) {
        if (!file.is_regular_file()) continue;
        // `ui/logo.png` is keyed from `ui/logo`; of two files with the same key, emplace keeps the
        // first.
        const std::string name = file.path().lexically_relative(folder).replace_extension();
        pathsByKey.emplace(NameKey(name), file.path());
    }
    if (pathsByKey.empty()) {
        throw std::runtime_error("the game's content is missing from " + folder.string());
    }
}

std::optional<std::string> ContentFolder::Read(std::string_view name) const {
    const auto found = pathsByKey.find(NameKey(name));
    return found == pathsByKey.end() ? std::nullopt : ReadFile(found->second);
}

}  // namespace brinvale
