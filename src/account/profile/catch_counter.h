#pragma once

namespace brinvale {

class Preferences;

/// Counts one more landed fish under `key` on the device, and gives the new count.
int CountCatch(Preferences& preferences, const char* key);

}  // namespace brinvale
