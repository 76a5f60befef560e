#pragma once

#include <optional>
#include <string_view>

#include "engine/device/wall_clock.h"

namespace brinvale {

class Preferences;

/// The local dates that the device remembers, as the decimal count of the system clock's ticks.
/// A date that cannot be read counts as absent.
std::optional<DateTime> ReadDeviceDate(const Preferences& preferences, std::string_view key);
void WriteDeviceDate(Preferences& preferences, std::string_view key, DateTime local);
/// Hours from the stored date to `local`; empty when there is none.
std::optional<double> HoursSince(const Preferences& preferences, std::string_view key,
                                 DateTime local);

}  // namespace brinvale
