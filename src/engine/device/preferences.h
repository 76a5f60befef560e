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

    /// Stores what has changed; the engine calls it at the end of every frame. False when that
    /// failed: what is not stored is tried again at the next save.
    bool Save();

protected:
    using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;

    /// False when the values could not be stored.
    virtual bool Store() { return true; }

    Values values;

private:
    bool changed = false;
};

}  // namespace brinvale
