#pragma once

#include "engine/device/preferences.h"

#include <filesystem>

namespace brinvale {

/// Preferences in a file that only its owner can read. It holds the only key to an unsecured
/// account, so one that cannot be read is set aside, never overwritten.
class FilePreferences : public Preferences {
public:
    /// Throws when an unreadable file cannot be set aside.
    explicit FilePreferences(std::filesystem::path path);

private:
    bool Store() override;
    void SetAside() const;
    static std::string Serialize(const Values& values);
    static Values Parse(const std::string& text);

    std::filesystem::path path;
    /// What the file holds.
    std::string stored;
    /// The last store failed; said once until one succeeds.
    bool failing = false;
};

}  // namespace brinvale
