/*
 * Makes a variant of a content folder in the temporary directory: links to everything but one
 * table, which is rewritten with the given values. Folder names carry the process id and a running
 * number. The first call in a program also clears away the folders of processes that no longer
 * exist.
 */
#include "support/server_tables.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <signal.h>
#include <unistd.h>

namespace brinvale {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view prefix = "server_content_";

/// Removes the folders of test programs that have ended: a program cannot be sure to do it itself.
void RemoveLeftovers() {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(fs::temp_directory_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        // atoi stops at the second underscore: "server_content_1234_2" gives 1234. A name without
        // a number gives 0 and is left alone.
        const pid_t owner = std::atoi(name.c_str() + prefix.size());
        // Signal 0 sends nothing and only asks whether the process exists. Any error but ESRCH,
        // such as a lack of permission, means that it may still run, so its folder stays.
        if (owner > 0 && ::kill(owner, 0) != 0 && errno == ESRCH) {
            fs::remove_all(entry.path(), ignored);
        }
    }
}

}  // namespace

std::string ServerContentWith(const std::string& source, const std::string& table,
                              const std::map<std::string, std::string>& values) {
    // One folder for each set of changes, so that the servers of one test program never share.
    static int made = 0;
    if (made == 0) RemoveLeftovers();
    const fs::path folder =
        fs::temp_directory_path() /
        (std::string(prefix) + std::to_string(::getpid()) + "_" + std::to_string(++made));
    // A dead process may have had the same id, and RemoveLeftovers spares its folder because that
    // id is alive again. Links are removed without touching what they point to.
    fs::remove_all(folder);
    fs::create_directories(folder / "tables");
    for (const auto& entry : fs::directory_iterator(source)) {
        if (entry.path().filename() != "tables")
            fs::create_symlink(entry.path(), folder / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(fs::path(source) / "tables")) {
        if (entry.path().filename() != table + ".tsv")
            fs::create_symlink(entry.path(), folder / "tables" / entry.path().filename());
    }

    std::ifstream in(fs::path(source) / "tables" / (table + ".tsv"));
    std::ostringstream changed;
    std::map<std::string, std::string> left = values;
    for (std::string line; std::getline(in, line);) {
        const size_t tab = line.find('\t');
        const auto value = left.find(line.substr(0, tab));
        if (tab != std::string::npos && value != left.end()) {
            const size_t end = line.find('\t', tab + 1);
            // Columns after the second survive: with 5 for "a", the line "a 1 note", split by
            // tabs, becomes "a 5 note".
            line = value->first + '\t' + value->second +
                   (end == std::string::npos ? "" : line.substr(end));
            left.erase(value);
        }
        changed << line << '\n';
    }
    // Names are erased as they are found, so one still left is not in the table. Throwing keeps a
    // misspelt name from passing as a change.
    if (!left.empty()) throw std::invalid_argument(table + ".tsv has no " + left.begin()->first);
    std::ofstream(folder / "tables" / (table + ".tsv")) << changed.str();
    return folder.string();
}

}  // namespace brinvale
