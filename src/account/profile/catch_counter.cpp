/*
 * Adds one to a stored counter, with a missing key giving 1, and saves before returning.
 */
#include "account/profile/catch_counter.h"

#include "engine/device/preferences.h"

namespace brinvale {

int CountCatch(Preferences& preferences, const char* key) {
    const int caught = preferences.HasKey(key) ? preferences.GetInt(key) + 1 : 1;
    preferences.SetInt(key, caught);
    preferences.Save();
    return caught;
}

}  // namespace brinvale
