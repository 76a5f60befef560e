#pragma once

#include <string>

namespace brinvale {

/// Whether it attracts every fish of a location.
inline bool IsLocationBait(const std::string& baitName) {
    return baitName.find("location") != baitName.npos;
}

/// The dictionary key of the fish that a bait attracts: "bait_pike" gives "fish_pike".
inline std::string FishKeyOfBait(std::string baitName) {
    constexpr std::string_view bait = "bait_";
    for (std::size_t at = 0; (at = baitName.find(bait, at)) != baitName.npos;) {
        baitName.replace(at, bait.size(), "fish_");
    }
    return baitName;
}

}  // namespace brinvale
