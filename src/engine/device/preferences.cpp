/*
 * Reads and changes an in-memory table of values, noting changes so that Save calls the subclass's
 * Store only when there is something to keep.
 */
#include "engine/device/preferences.h"

namespace brinvale {
namespace {

// Null for an absent key and also for a value of the other type, so GetInt on a stored text gives
// the fallback.
template <class T>
const T* Lookup(const auto& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

bool Preferences::HasKey(std::string_view key) const {
    return values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Lookup<int>(values, key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Lookup<std::string>(values, key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    values.insert_or_assign(std::string(key), value);
    changed = true;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    values.insert_or_assign(std::string(key), std::string(value));
    changed = true;
}

void Preferences::DeleteKey(std::string_view key) {
    // Erasing an absent key leaves nothing to store; the |= keeps an earlier change that is still
    // unsaved.
    changed |= values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    values.clear();
    changed = true;
}

bool Preferences::Save() {
    if (changed) changed = !Store();
    return !changed;
}

}  // namespace brinvale
