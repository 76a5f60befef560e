/*
 * Turns a text from the server into a checked JSON object and copies its values into typed
 * records. A message is tested for size, then for depth and syntax, and only then parsed into a
 * tree. From there a reader visits one value at a time, checks its type and range, and writes the
 * field last. A failed check throws with the key and the JSON type, never the value itself.
 */
#include "server/message.h"

#include <fmt/format.h>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace brinvale {
namespace {

using Json = nlohmann::json;

/// Runs through a text without building it, and gives up on one that is nested too deep.
class DepthCheck final : public Json::json_sax_t {
public:
    // Objects and arrays share one counter, so "[{" counts as 2. Level 32 still passes, and level
    // 33 returns false, which ends the run.
    bool start_object(std::size_t) override { return ++depth <= Message::maxDepth; }
    bool start_array(std::size_t) override { return ++depth <= Message::maxDepth; }
    bool end_object() override { return --depth >= 0; }
    bool end_array() override { return --depth >= 0; }
    // Returning false makes the run report failure instead of throwing, so bad syntax and excess
    // depth leave by the same path.
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override {
        return false;
    }

    bool key(string_t&) override { return true; }
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }

private:
    int depth = 0;
};

template <class T>
using Limits = std::numeric_limits<T>;

}  // namespace

void RecordReader::Read(bool& value) const {
    Require(json->is_boolean());
    value = json->get<bool>();
}

void RecordReader::Read(int& value) const {
    // A double holds every 32-bit integer exactly, so the cast loses nothing: 2147483648 is
    // refused, not wrapped.
    value = static_cast<int>(WholeNumber(Limits<int>::min(), Limits<int>::max()));
}

void RecordReader::Read(unsigned& value) const {
    value = static_cast<unsigned>(WholeNumber(0, Limits<unsigned>::max()));
}

void RecordReader::Read(float& value) const {
    // The lower bound is lowest(), because min() for a float is the smallest positive normal value
    // and would refuse zero and negatives.
    value = static_cast<float>(Number(Limits<float>::lowest(), Limits<float>::max()));
}

void RecordReader::Read(std::string& value) const {
    Require(json->is_string());
    value = json->get_ref<const std::string&>();
}

void RecordReader::Read(PlayerStats& stats) const {
    Field("bucks", stats.bucks);
    Field("gold", stats.gold);
    Field("crystals", stats.crystals);
    Field("pearls", stats.pearls);
    Field("stars", stats.stars);
    Field("wood", stats.wood);
}

void RecordReader::Read(Stats& stats) const {
    Field("pearls", stats.pearls);
    Field("stars", stats.stars);
}

std::optional<RecordReader> RecordReader::Member(const char* name) const {
    Require(json->is_object());
    const auto found = json->find(name);
    // Absent and null both give no reader, so the caller skips the field and its default stays.
    if (found == json->end() || found->is_null()) return std::nullopt;
    return RecordReader(*found, name);
}

std::optional<RecordReader> RecordReader::Item(std::size_t index) const {
    // The index must be below the list's size, since this access is unchecked. A null item keeps
    // its place with a default value: [1,null,3] reads into a list of int as 1, 0, 3.
    const Json& item = (*json)[index];
    if (item.is_null()) return std::nullopt;
    return RecordReader(item, key);
}

std::size_t RecordReader::ListSize() const {
    Require(json->is_array());
    return json->size();
}

double RecordReader::Number(double lowest, double highest) const {
    Require(json->is_number());
    const double number = json->get<double>();
    Require(number >= lowest && number <= highest);
    return number;
}

double RecordReader::WholeNumber(double lowest, double highest) const {
    const double number = Number(lowest, highest);
    // Judges the value, not its spelling: 3.0 passes as 3, and 3.5 throws.
    Require(number == std::trunc(number));
    return number;
}

void RecordReader::Require(bool holds) const {
    if (!holds) throw BadMessage(fmt::format("'{}' holds an unfit {}", key, json->type_name()));
}

Message::Message(std::string_view text, const char* listKey) {
    if (text.size() > maxSize) throw BadMessage("it is oversized");
    DepthCheck check;
    // Runs before the tree is built, so the parse below gets only text already known to be well
    // formed and within the depth limit.
    if (!Json::sax_parse(text, &check)) throw BadMessage("it is not JSON, or nested too deep");

    Json parsed = Json::parse(text);
    // Starts as null, which becomes an object when indexed by a key. With the list key "items",
    // [1,2] is stored as {"items":[1,2]}; without a list key it stays an array and fails the check
    // below.
    json = std::make_unique<Json>();
    (listKey && parsed.is_array() ? (*json)[listKey] : *json) = std::move(parsed);
    if (!json->is_object()) throw BadMessage("it is not an object");
}

// Defined here because the header only forward-declares the JSON type, and the owning pointer
// needs the full type to delete it.
Message::~Message() = default;

bool Message::Mentions(std::string_view word) const {
    // Searches the message written out as text, so keys, values and parts of longer words all
    // match.
    return json->dump().find(word) != std::string::npos;
}

std::string JsonQuoted(std::string_view text) {
    // Without the replace handler, a byte that is not UTF-8 would make this call throw.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace brinvale
