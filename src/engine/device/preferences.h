#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace brinvale {

/// Whole numbers and texts by key. Kept in memory; a subclass stores them between runs.
class Preferences {
public:
    virtual ~Preferences() = default;

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Stores what has changed. The engine calls it at the end of every frame.
    void Save();

protected:
    using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;

    virtual void Store() {}

    Values values;

private:
    bool changed = false;
};

}  // namespace brinvale
