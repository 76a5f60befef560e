#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundations/util/player_stats.h"
#include "model/wire.h"

namespace brinvale {

/// A message that cannot be read. Its text never quotes the message, which may hold a secret.
struct BadMessage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Fills a record from one JSON value. An absent or null key keeps the field's default, and a value
/// of another type, or out of the field's range, throws `BadMessage`.
class RecordReader {
public:
    RecordReader(const nlohmann::json& json, const char* key) : json(&json), key(key) {}

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(unsigned& value) const;
    void Read(float& value) const;
    void Read(std::string& value) const;
    void Read(PlayerStats& stats) const;
    void Read(Stats& stats) const;

    template <class T>
    void Read(std::optional<T>& value) const {
        Read(value.emplace());
    }

    template <class T>
    void Read(std::vector<T>& list) const {
        list.resize(ListSize());
        for (std::size_t index = 0; index < list.size(); ++index) {
            if (const auto item = Item(index)) item->Read(list[index]);
        }
    }

    template <class Record>
    void Read(Record& record) const {
        Fields(record);
    }

    /// Reads every `WIRE` field of a record.
    template <class Record>
    void Fields(Record& record) const {
        wire::Visit(record, *this);
    }

    template <class T>
    void Field(const char* name, T& field) const {
        if (const auto member = Member(name)) member->Read(field);
    }

private:
    std::optional<RecordReader> Member(const char* name) const;
    std::optional<RecordReader> Item(std::size_t index) const;
    std::size_t ListSize() const;
    double Number(double lowest, double highest) const;
    double WholeNumber(double lowest, double highest) const;
    void Require(bool holds) const;

    const nlohmann::json* json;
    const char* key;
};

/// One JSON object from the server.
class Message {
public:
    static constexpr std::size_t maxSize = 1 << 20;
    static constexpr int maxDepth = 32;

    /// Throws `BadMessage` for anything but an object within the limits. Given a `listKey`, a bare
    /// array is taken as an object with the array under that key.
    explicit Message(std::string_view text, const char* listKey = nullptr);
    ~Message();

    template <class Record>
    Record Read() const {
        Record record;
        RecordReader(*json, "message").Read(record);
        return record;
    }

    /// For a reply of which only one key matters.
    template <class T>
    T Field(const char* name, T fallback = {}) const {
        RecordReader(*json, "message").Field(name, fallback);
        return fallback;
    }

    /// Empty when the message reports no error.
    std::string ErrorWord() const { return Field<std::string>("error"); }
    /// Whether a word stands anywhere in the message.
    bool Mentions(std::string_view word) const;

private:
    std::unique_ptr<nlohmann::json> json;
};

/// The text as a JSON string, quotes included. Bytes that are not UTF-8 become U+FFFD.
std::string JsonQuoted(std::string_view text);

}  // namespace brinvale
