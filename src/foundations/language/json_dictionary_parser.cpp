/*
 * Streams a language file into a table and numbers the placeholders of each text on the way. The
 * parser's events drive it: a key chooses where the next text goes, a string is stored there, and
 * the end of an item moves the pair into the table. The depth says where the parser stands, 1
 * being inside the outer array and 2 inside an item. An event that returns false ends the parse,
 * and LoadDictionary then rejects the whole file.
 */
#include "foundations/language/json_dictionary_parser.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace brinvale {
namespace {

constexpr size_t maxFileSize = 4 << 20;
constexpr int maxDepth = 32;
/// Each placeholder costs a pass over its text.
constexpr size_t maxPlaceholders = 32;

// The piece must not be empty, or the search would match at 0 forever. What has been put in is not
// searched again.
std::string ReplaceAll(std::string_view text, std::string_view piece, std::string_view with) {
    std::string replaced;
    for (size_t at = text.find(piece); at != text.npos; at = text.find(piece)) {
        replaced.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + piece.size());
    }
    return replaced.append(text);
}

/// Fills the table while the file streams past, so that no document is ever built from it.
class JsonDictionaryParser final : public nlohmann::json::json_sax_t {
public:
    LanguageTable table;

    bool start_array(size_t) override { return Open(); }
    bool end_array() override { return Close(); }
    // At depth 0 this refuses a file whose outermost value is an object.
    bool start_object(size_t) override { return InFile() && Open(); }
    bool end_object() override { return Close(); }

    bool key(std::string& name) override {
        // Forgets the previous choice, so that the text of an unknown key is not stored under
        // "key" or "value".
        field = nullptr;
        if (depth == itemDepth && name == "key") field = &item.key;
        if (depth == itemDepth && name == "value") field = &item.value;
        return true;
    }

    bool string(std::string& text) override {
        // The depth test leaves out texts nested in an item's value, such as those of an array at
        // depth 3.
        if (field && depth == itemDepth) *field = std::move(text);
        return InFile();
    }

    bool null() override { return InFile(); }
    bool boolean(bool) override { return InFile(); }
    bool number_integer(number_integer_t) override { return InFile(); }
    bool number_unsigned(number_unsigned_t) override { return InFile(); }
    bool number_float(number_float_t, const std::string&) override { return InFile(); }
    bool binary(binary_t&) override { return false; }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override {
        return false;
    }

private:
    struct LocalizationItem {
        std::optional<std::string> key;
        std::optional<std::string> value;
    };

    static constexpr int itemDepth = 2;

    bool InFile() const { return depth > 0; }
    bool Open() { return ++depth <= maxDepth; }

    bool Close() {
        // Compares the depth before the step down, so only the end of an item itself goes on from
        // here.
        if (depth-- != itemDepth) return true;
        if (item.key && item.value) table.try_emplace(*item.key, NumberPlaceholders(*item.value));
        // Without this, an item lacking a value would take over the one before it.
        item = {};
        field = nullptr;
        return true;
    }

    LocalizationItem item;
    std::optional<std::string>* field = nullptr;
    int depth = 0;
};

}  // namespace

std::optional<LanguageTable> LoadDictionary(std::string_view jsonString) {
    JsonDictionaryParser parser;
    if (jsonString.size() > maxFileSize || !nlohmann::json::sax_parse(jsonString, &parser)) {
        return std::nullopt;
    }
    return std::move(parser.table);
}

std::string NumberPlaceholders(std::string_view value) {
    // The nth opening brace pairs with the nth closing one, whatever stands between them.
    std::vector<std::string_view> pieces;
    size_t close = value.find('}');
    for (size_t open = value.find('{'); open != value.npos; open = value.find('{', open + 1)) {
        // In "} {a}" the first closing brace stands before the first opening one, so the text is
        // left alone.
        if (close == value.npos || close < open || pieces.size() == maxPlaceholders) {
            return std::string(value);
        }
        pieces.push_back(value.substr(open, close - open + 1));
        close = value.find('}', close + 1);
    }

    std::string text(value);
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Doubled braces are literal to fmt, so 0 gives "{0}". A repeated name is replaced in its
        // first pass but still uses up a number: "{a} {a} {b}" becomes "{0} {0} {2}".
        text = ReplaceAll(text, pieces[i], fmt::format("{{{}}}", i));
    }
    return text;
}

}  // namespace brinvale
