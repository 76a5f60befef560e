/*
 * Checks that dates stored in the device's preferences survive a round trip, and that a missing or
 * malformed one reads as no date.
 */
#include <gmock/gmock.h>

#include "account/device_dates.h"
#include "engine/device/preferences.h"

namespace brinvale {
namespace {

TEST(DeviceDates, AWrittenDateReadsBackAndAnUnreadableOneCountsAsAbsent) {
    Preferences preferences;
    const DateTime noon = DateTime(std::chrono::hours(24 * 20000 + 12));
    WriteDeviceDate(preferences, "SecureValidEmailEnteredAt", noon);
    EXPECT_EQ(ReadDeviceDate(preferences, "SecureValidEmailEnteredAt"), noon);
    // Part hours count: 59 minutes give about 0.983, not 0.
    EXPECT_DOUBLE_EQ(
        *HoursSince(preferences, "SecureValidEmailEnteredAt", noon + std::chrono::minutes(59)),
        59.0 / 60);

    // "12abc" and "1e9" begin with digits, so the whole text must be parsed; the last value
    // overflows 64 bits.
    for (const char* written : {"", "soon", "12abc", "1e9", "99999999999999999999999999"}) {
        preferences.SetString("SecureCodeEnteredWrongAt", written);
        EXPECT_FALSE(ReadDeviceDate(preferences, "SecureCodeEnteredWrongAt")) << written;
        EXPECT_FALSE(HoursSince(preferences, "SecureCodeEnteredWrongAt", noon)) << written;
    }
    EXPECT_FALSE(HoursSince(preferences, "RecoverValidEmailEnteredAt", noon));
}

}  // namespace
}  // namespace brinvale
