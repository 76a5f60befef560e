#pragma once

#include "engine/device/preferences.h"

namespace brinvale {

/// True once on a device for each key, which it then stores.
inline bool FirstTimeOnDevice(Preferences& preferences, std::string_view key) {
    if (preferences.HasKey(key)) return false;
    preferences.SetInt(key, 1);
    return true;
}

}  // namespace brinvale
