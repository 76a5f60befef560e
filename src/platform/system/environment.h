#pragma once

#include <filesystem>
#include <string>

namespace brinvale {

/// Where the game keeps what it writes.
struct UserFolders {
    std::filesystem::path data;
    std::filesystem::path cache;
    std::filesystem::path logs;
};

/// All under `dataDir` when one is given, else the XDG folders. Makes those that are missing, and
/// throws when it cannot.
UserFolders MakeUserFolders(const std::filesystem::path& dataDir);

/// The folder of the running program.
std::filesystem::path ProgramFolder();

/// The language of the player's desktop, such as "en_US".
std::string SystemLocale();

/// A random name for this installation, made once and kept in `file`. It tells the server nothing
/// about the machine.
std::string InstallationId(const std::filesystem::path& file);

std::uint64_t RandomBits();

}  // namespace brinvale
