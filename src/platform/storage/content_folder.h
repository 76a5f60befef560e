#pragma once

#include "engine/device/content.h"

#include <filesystem>
#include <unordered_map>

namespace brinvale {

/// The built-in content. Names are looked up in an index made at the start, so none can reach a
/// file outside the folder.
class ContentFolder : public ContentFiles {
public:
    /// Throws when the folder is missing or empty.
    explicit ContentFolder(const std::filesystem::path& folder);

    std::optional<std::string> Read(std::string_view name) const override;

private:
    std::unordered_map<std::string, std::string> pathsByKey;
};

}  // namespace brinvale
