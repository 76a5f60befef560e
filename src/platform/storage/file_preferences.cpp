/*
 * Loads the preferences once at construction and afterwards writes the whole file anew when its
 * text would change. The text last read or written is kept for that comparison. Serialize and
 * Parse must stay exact inverses: a file that does not survive the round trip is renamed out of
 * the way, and the values start empty.
 */
#include "platform/storage/file_preferences.h"

#include "engine/core/log.h"
#include "platform/storage/files.h"

#include <iomanip>
#include <sstream>
#include <utility>

namespace brinvale {

namespace fs = std::filesystem;

FilePreferences::FilePreferences(fs::path file) : path(std::move(file)) {
    RemoveDrafts(path.parent_path(), path.filename().string());
    // symlink_status does not follow links, so a dangling link counts as a file here and is set
    // aside rather than taken for a first start.
    if (!fs::exists(fs::symlink_status(path))) return;
    const std::string text = ReadFile(path).value_or("");
    // A file cut off before its `end` line fails this test, as does an empty one: no values
    // serialize to `end` and a newline, not to nothing.
    Values read = Parse(text);
    // A file is sound when it is what we would have written.
    if (Serialize(read) != text) {
        SetAside();
        return;
    }
    values = std::move(read);
    stored = text;
}

bool FilePreferences::Store() {
    std::string text = Serialize(values);
    if (text == stored) return true;
    // `stored` changes only after a successful write, so a failed one is tried again at the next
    // call even if no value has changed since.
    if (const std::error_code error = TryToReplaceFile(path, text)) {
        if (!std::exchange(failing, true)) {
            LogError("Cannot write {}: {}; it is tried again at every save", path.string(),
                     error.message());
        }
        return false;
    }
    if (std::exchange(failing, false)) Log("The preferences are stored again");
    stored = std::move(text);
    return true;
}

void FilePreferences::SetAside() const {
    std::string aside;
    // The empty name forces the first pass. The search for a free number matters because rename
    // would silently replace a file set aside earlier.
    for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside)); ++number) {
        aside = fmt::format("{}.unreadable-{}", path.string(), number);
    }
    fs::rename(path, aside);
    LogError("The preferences could not be read and start empty; the file is kept as {}", aside);
}

// A line for each key: `int "key" 7` or `text "key" "value"`. The last line shows that none is
// lost.
std::string FilePreferences::Serialize(const Values& values) {
    std::ostringstream text;
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value)) {
            text << "int " << std::quoted(key) << ' ' << std::to_string(*number) << '\n';
        } else {
            text << "text " << std::quoted(key) << ' ' << std::quoted(std::get<std::string>(value))
                 << '\n';
        }
    }
    return text.str() + "end\n";
}

FilePreferences::Values FilePreferences::Parse(const std::string& text) {
    std::istringstream lines(text);
    Values read;
    // At `end` the kind is read but no key follows, which ends the loop. Malformed input also
    // stops the stream; the caller notices by comparing texts.
    for (std::string kind, key; lines >> kind >> std::quoted(key);) {
        if (kind == "int") {
            lines >> read[key].emplace<int>();
        } else {
            lines >> std::quoted(read[key].emplace<std::string>());
        }
    }
    return read;
}

}  // namespace brinvale
