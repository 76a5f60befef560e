#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <set>

#include "bake/common/files.h"
#include "bake/common/table.h"

namespace brinvale {
namespace {

/// What a call such as `language.Format(key, a, b)` passes, read from the source text.
struct FormatCall {
    std::string place;
    /// Each expression, trimmed; the first is the key.
    std::vector<std::string> arguments;
};

/// Splits what stands between the parentheses that open at `open` at its outermost commas.
std::vector<std::string> ArgumentsAt(const std::string& source, size_t open) {
    std::vector<std::string> arguments(1);
    int depth = 0;
    for (size_t at = open; at < source.size(); ++at) {
        const char c = source[at];
        if (c == '(' || c == '[' || c == '{') {
            if (depth++ == 0) continue;
        } else if (c == ')' || c == ']' || c == '}') {
            if (--depth == 0) break;
        } else if (c == ',' && depth == 1) {
            arguments.emplace_back();
            continue;
        }
        arguments.back() += c;
    }
    for (std::string& argument : arguments) {
        argument.erase(0, argument.find_first_not_of(" \n"));
        argument.erase(argument.find_last_not_of(" \n") + 1);
    }
    return arguments;
}

std::vector<FormatCall> FormatCalls() {
    std::vector<FormatCall> calls;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCES)) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string source = bake::ReadFile(entry.path());
        const std::string_view call = ".Format(";
        for (size_t at = source.find(call); at != source.npos; at = source.find(call, at + 1)) {
            const size_t line = std::count(source.begin(), source.begin() + ptrdiff_t(at), '\n');
            calls.push_back({fmt::format("{}:{}", entry.path().filename().string(), line + 1),
                             ArgumentsAt(source, at + call.size() - 1)});
        }
    }
    return calls;
}

/// The keys that an expression names, as in `stars == 1 ? one_star_format : stars_format`.
std::vector<std::string> KeysIn(std::string expression, const std::map<std::string, int>& texts) {
    std::ranges::replace(expression, '\n', ' ');
    std::vector<std::string> keys;
    for (std::string word : bake::Split(expression, ' ')) {
        if (word.starts_with("DictionaryKeys::")) word.erase(0, word.find("::") + 2);
        if (texts.contains(word)) keys.push_back(word);
    }
    return keys;
}

TEST(Texts, HaveThePlaceholdersThatTheirCallersPass) {
    // The duel screen passes an empty location to this text, so English leaves it out.
    const std::set<std::string> optionalLast = {"shop_succesful_purchase"};

    std::map<std::string, int> placeholders;
    for (const bake::Row& row : bake::ReadTable(CONTENT_SOURCES "/text/en.tsv")) {
        const std::string& text = row.Text("text");
        placeholders[row.Text("key")] = int(std::ranges::count(text, '{'));
    }

    int checked = 0;
    for (const FormatCall& call : FormatCalls()) {
        for (const std::string& key : KeysIn(call.arguments.front(), placeholders)) {
            const int passed = int(call.arguments.size()) - 1;
            if (optionalLast.contains(key)) {
                EXPECT_EQ(placeholders[key], passed - 1) << key << " at " << call.place;
            } else {
                EXPECT_EQ(placeholders[key], passed) << key << " at " << call.place;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 30) << "the calls were not found";
}

}  // namespace
}  // namespace brinvale
