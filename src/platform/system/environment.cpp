/*
 * Finds out about the user's surroundings at the start: folders, program location, language and a
 * lasting id. Environment variables that are unset count as empty, and each lookup has its own
 * fallback.
 */
#include "platform/system/environment.h"

#include "platform/storage/files.h"

#include <fmt/format.h>

#include <cstdlib>
#include <random>

namespace brinvale {
namespace {

namespace fs = std::filesystem;

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path XdgFolder(const char* variable, const char* belowHome) {
    fs::path base = Variable(variable);
    // A relative value is passed over like an unset one. With HOME at `/home/u` and no
    // XDG_CACHE_HOME, the cache is `/home/u/.cache/brinvale`.
    if (!base.is_absolute()) base = fs::path(Variable("HOME")) / belowHome;
    if (!base.is_absolute()) throw std::runtime_error("HOME is not set; name a --data-dir");
    return base / "brinvale";
}

}  // namespace

UserFolders MakeUserFolders(const fs::path& dataDir) {
    // A given folder `/srv/x` holds data and logs itself and the cache in `/srv/x/cache`; the
    // environment is then not consulted.
    UserFolders folders{dataDir, dataDir / "cache", dataDir};
    if (dataDir.empty()) {
        folders = {XdgFolder("XDG_DATA_HOME", ".local/share"),
                   XdgFolder("XDG_CACHE_HOME", ".cache"),
                   XdgFolder("XDG_STATE_HOME", ".local/state")};
    }
    for (const auto& folder : {folders.data, folders.cache, folders.logs})
        MakePrivateFolder(folder);
    return folders;
}

fs::path ProgramFolder() {
    // The link names the running executable, so the result does not depend on the working
    // directory.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::string SystemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = Variable(name);
        // `de_DE.UTF-8` becomes `de_DE`. `C.UTF-8` becomes `C`, which ends the search: a plain
        // locale set in a stronger variable must not be overruled by a weaker one.
        const std::string locale = value.substr(0, value.find_first_of(".@"));
        if (locale == "C" || locale == "POSIX") break;
        if (!locale.empty()) return locale;
    }
    return "en_US";
}

std::string InstallationId(const fs::path& file) {
    constexpr std::size_t digits = 32;
    RemoveDrafts(file.parent_path(), file.filename().string());
    std::string id = ReadFile(file).value_or("");
    // A missing, cut or altered file fails this check and gets a new id. If that cannot be stored,
    // it still serves for this run.
    if (id.size() != digits || id.find_first_not_of("0123456789abcdef") != id.npos) {
        // Padding each half to 16 digits keeps the length at 32 even when a number starts with
        // zeros.
        id = fmt::format("{:016x}{:016x}", RandomBits(), RandomBits());
        ReplaceFile(file, id);
    }
    return id;
}

std::uint64_t RandomBits() {
    std::random_device source;
    // The distribution joins several draws where the source gives fewer than 64 bits at a time.
    return std::uniform_int_distribution<std::uint64_t>()(source);
}

}  // namespace brinvale
