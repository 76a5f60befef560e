#pragma once

#include "engine/device/preferences.h"

namespace brinvale {

/// The device hides a pack it has just bought until the server's word on it arrives.
inline void ForgetPackPurchases(Preferences& preferences) {
    for (const char* key :
         {"starter_pack_purchased", "location_pack_purchased", "scheduled_pack_purchased"}) {
        preferences.DeleteKey(key);
    }
}

}  // namespace brinvale
