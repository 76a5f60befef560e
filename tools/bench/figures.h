#pragma once

#include <string_view>
#include <vector>

namespace brinvale::bench {

double Median(std::vector<double> values);
/// `share` is 0..1; the nearest rank.
double Percentile(std::vector<double> values, double share);

/// A `name value` line, written out at once.
void Print(std::string_view name, double value);

/// This process's peak and present resident memory, in megabytes.
double PeakMegabytes();
double ResidentMegabytes();

}  // namespace brinvale::bench
