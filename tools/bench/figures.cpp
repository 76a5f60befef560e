/*
 * Reduces measured values to percentiles, prints figures, and reads this process's memory use from
 * the kernel's status file. Median is the percentile at one half, so of an even number of values
 * it gives the lower middle one, not a mean.
 */
#include "figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

namespace brinvale::bench {
namespace {

double StatusMegabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives these in kB; stod skips the blanks before the number and stops at the
        // unit.
        if (line.starts_with(key)) return std::stod(line.substr(key.size())) / 1024;
    }
    throw std::runtime_error(fmt::format("no {} in /proc/self/status", key));
}

}  // namespace

double Median(std::vector<double> values) {
    return Percentile(std::move(values), 0.5);
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) throw std::runtime_error("no frames were measured");
    // Half of 4 values gives ceil(2) - 1 = 1, the second smallest. The clamp keeps a share of 0
    // from giving -1.
    const auto rank =
        static_cast<size_t>(std::clamp(std::ceil(share * static_cast<double>(values.size())) - 1,
                                       0.0, static_cast<double>(values.size() - 1)));
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(rank));
    return values[rank];
}

void Print(std::string_view name, double value) {
    fmt::print("{} {}\n", name, std::round(value * 1000) / 1000);
    std::fflush(stdout);
}

double PeakMegabytes() {
    return StatusMegabytes("VmHWM:");
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

}  // namespace brinvale::bench
