/*
 * Prices a wait in bands by its length, rounding up to whole gold.
 */
#include "model/town/skip_time_formula.h"

#include <cmath>

namespace brinvale {

int SkipTimeFormula::CalculateFishGold(int seconds) {
    constexpr int hour = 3600;
    constexpr int day = 24 * hour;
    const auto goldBeyond = [seconds](float start, float secondsPerGold) {
        return static_cast<int>(std::ceil((static_cast<float>(seconds) - start) / secondsPerGold));
    };
    // The bands join: exactly one day costs 20 + 82800 / 360 = 250, one second more 251.
    if (seconds > day) return 250 + goldBeyond(day, 720);
    if (seconds > hour) return 20 + goldBeyond(hour, 360);
    return seconds > 0 ? goldBeyond(0, 180) : 1;
}

}  // namespace brinvale
