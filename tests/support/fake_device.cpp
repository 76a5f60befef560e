/*
 * Implements the device ports in memory, so that tests can set what the game reads and inspect
 * what it wrote, played or showed. Only the built-in content comes from the real disk, behind any
 * files a test adds.
 */
#include "support/fake_device.h"

#include "engine/core/resources.h"

#include <filesystem>
#include <fstream>

namespace brinvale {
namespace {

namespace fs = std::filesystem;

// Finds the content from the program's own place: /x/bin/test leads to /x/share/brinvale. Keys
// have no extension, so bait/a.png is found as bait/a. If the folder is absent, the error code
// keeps the iterator from throwing and the index is empty.
std::map<std::string, fs::path> IndexBuiltInContent() {
    const fs::path folder =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/brinvale";
    std::map<std::string, fs::path> index;
    std::error_code absent;
    for (const auto& file : fs::recursive_directory_iterator(folder, absent)) {
        if (!file.is_regular_file()) continue;
        index[NameKey(file.path().lexically_relative(folder).replace_extension().string())] =
            file.path();
    }
    return index;
}

}  // namespace

// Added files need the exact name, while built-in ones are matched through NameKey. The index is
// built once per process, at the first name that no test added.
std::optional<std::string> FakeContent::Read(std::string_view name) const {
    if (const auto added = files.find(name); added != files.end()) return added->second;

    static const auto builtIn = IndexBuiltInContent();
    const auto found = builtIn.find(NameKey(name));
    if (found == builtIn.end()) return std::nullopt;
    std::string bytes(fs::file_size(found->second), '\0');
    std::ifstream(found->second, std::ios::binary).read(bytes.data(), std::ssize(bytes));
    return bytes;
}

bool FakePreferences::Store() {
    // A failed store leaves the earlier stored values as they were, and Reopen goes back to those.
    if (full) return false;
    stored = values;
    return true;
}

std::string FakePreferences::StoredString(std::string_view key) const {
    const auto found = stored.find(key);
    // Throws if the stored value is not a string.
    return found == stored.end() ? "" : std::get<std::string>(found->second);
}

std::optional<std::string> FakeCache::Read(std::string_view name, int version) const {
    const auto found = entries.find({std::string(name), version});
    return found == entries.end() ? std::nullopt : std::optional(found->second);
}

void FakeCache::Write(std::string_view name, int version, std::string_view bytes) {
    entries[{std::string(name), version}] = bytes;
}

void FakeCache::Remove(std::string_view name, int version) {
    entries.erase({std::string(name), version});
}

bool FakeCache::Clear() {
    entries.clear();
    return true;
}

AudioOutput::Voice FakeAudio::Play(std::string_view name, const WavReader&, float gain, bool loop) {
    played.push_back({std::string(name), gain, loop});
    // The voice is the index into played. Stopped sounds keep their entry, so later voices never
    // reuse a number.
    return static_cast<Voice>(played.size() - 1);
}

void FakeShell::Choose(std::size_t button) {
    // Copied and removed before it runs, because the action may open another dialog and so change
    // the list.
    const auto action = dialogs.at(0).buttons.at(button).action;
    dialogs.erase(dialogs.begin());
    if (action) action();
}

void FakeWallClock::Advance(double seconds) {
    now += std::chrono::duration_cast<DateTime::duration>(std::chrono::duration<double>(seconds));
}

GlyphCoverage FakeTypeface::Draw(char32_t letter) {
    if (letter == ' ') return {};
    constexpr int width = pixelsPerEm / 3;
    constexpr int height = pixelsPerEm * 3 / 4;
    return {width, height, width / 4, height, std::vector<std::uint8_t>(width * height, 255)};
}

Device FakeDevice::Ports() {
    return {.preferences = preferences,
            .network = network,
            .content = content,
            .cache = cache,
            .audio = audio,
            .shell = shell,
            .wallClock = wallClock,
            .typeface = typeface,
            .screenSize = screenSize,
            .randomSeed = randomSeed};
}

}  // namespace brinvale
