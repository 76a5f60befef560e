/*
 * Checks a binary glTF file before the glTF library sees it. The header and chunk lengths are
 * compared with the real size first; the JSON text is then streamed through Census, which counts
 * without building anything. Only a text that passes is parsed into a tree, from which the buffer
 * and its views are checked.
 */
#include "engine/world/model/glb_screening.h"

#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/world/model/content_error.h"

namespace brinvale {
namespace {

using Json = nlohmann::json;

// Three 4-byte words: the magic, the version and the total length.
constexpr size_t fileHeader = 12;
// Two 4-byte words, the length and the type. Only the length is read here.
constexpr size_t chunkHeader = 8;
constexpr size_t maxDescriptionBytes = 4 << 20;
constexpr int maxNesting = 16;
/// The library spends up to a few kilobytes on each object, however short its text.
constexpr int maxObjects = 40'000;
constexpr int maxValues = 300'000;

// Returned as size_t, so that offsets are added in the wider type where there is one.
size_t WordAt(std::string_view file, size_t offset) {
    std::uint32_t word = 0;
    RequireContent(offset + sizeof word <= file.size(), "it is cut short");
    std::memcpy(&word, file.data() + offset, sizeof word);
    return word;
}

// Both the header and the contents must lie inside the file, so the substr cannot come out shorter
// than the stated length.
std::string_view ChunkAt(std::string_view file, size_t offset) {
    const size_t length = WordAt(file, offset);
    RequireContent(offset + chunkHeader + length <= file.size(), "it is cut short");
    return file.substr(offset + chunkHeader, length);
}

/// Looks at the description as it streams by, before anything is built from it.
struct Census : nlohmann::json_sax<Json> {
    int depth = 0;
    int objects = 0;
    int values = 0;

    // A callback that returns false stops the parser at once, and sax_parse then returns false.
    bool Count() { return ++values <= maxValues; }
    bool Enter() { return Count() && ++depth <= maxNesting; }
    bool Leave() { return --depth >= 0; }

    bool null() override { return Count(); }
    bool boolean(bool) override { return Count(); }
    bool number_integer(number_integer_t) override { return Count(); }
    bool number_unsigned(number_unsigned_t) override { return Count(); }
    bool number_float(number_float_t, const string_t&) override { return Count(); }
    bool string(string_t&) override { return Count(); }
    bool binary(binary_t&) override { return false; }
    // An object counts towards three limits: objects, values and, while it is open, depth.
    bool start_object(size_t) override { return ++objects <= maxObjects && Enter(); }
    bool end_object() override { return Leave(); }
    bool start_array(size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    bool parse_error(size_t, const std::string&, const Json::exception&) override { return false; }
    bool key(string_t& name) override {
        // Applies to a key at any depth, inside extras too. It throws to give its own reason in
        // place of the general one for a malformed text.
        RequireContent(name != "uri", "it refers to something outside itself");
        return true;
    }
};

}  // namespace

void ScreenGlb(std::string_view file) {
    RequireContent(file.starts_with("glTF") && WordAt(file, 4) == 2, "it is no binary glTF 2");
    RequireContent(WordAt(file, 8) == file.size(), "it is cut short");
    const std::string_view text = ChunkAt(file, fileHeader);
    const size_t textEnd = fileHeader + chunkHeader + text.size();
    // The second chunk may be absent, and then only a buffer of length 0 fits.
    const size_t dataSize = textEnd < file.size() ? ChunkAt(file, textEnd).size() : 0;

    Census census;
    // The size is tested first, so an oversized text is not even streamed.
    RequireContent(text.size() <= maxDescriptionBytes && Json::sax_parse(text, &census),
                   "its description is malformed, too large or nested too deeply");
    try {
        const Json description = Json::parse(text);
        const Json buffers = description.value("buffers", Json::array());
        // The file has a single binary chunk to back a buffer.
        RequireContent(buffers.size() <= 1, "it has more than one buffer");
        const size_t bufferSize = buffers.empty() ? 0 : buffers.at(0).value("byteLength", 0UL);
        RequireContent(bufferSize <= dataSize, "its buffer overruns the file");
        for (const Json& view : description.value("bufferViews", Json::array())) {
            const size_t offset = view.value("byteOffset", 0UL);
            // The offset is compared before it is subtracted, which keeps the unsigned difference
            // from wrapping. With a buffer of 100 bytes, offset 90 allows a length of up to 10. A
            // view that names no buffer reads as -1 and is refused.
            RequireContent(view.value("buffer", -1) == 0 && offset < bufferSize &&
                               view.value("byteLength", 0UL) <= bufferSize - offset,
                           "a view overruns its buffer");
        }
    } catch (const Json::exception& error) {
        throw ContentError(error.what());
    }
}

}  // namespace brinvale
