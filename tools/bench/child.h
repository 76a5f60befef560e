#pragma once

#include <string>
#include <vector>

namespace brinvale::bench {

/// What a copy of this program printed, and how long it took to print its first line.
struct ChildRun {
    double firstLineMilliseconds = 0;
    std::vector<std::string> lines;
};

/// Starts this program again with one argument and waits for it. Throws when it fails.
ChildRun RunSelf(const std::string& argument);

/// The value of the `name value` line, or throws.
double ValueOf(const ChildRun& run, const std::string& name);

}  // namespace brinvale::bench
