#pragma once

#include <string>

namespace brinvale {

/// How one part of the world writes numbers.
struct Culture {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";

    /// From a name such as "de-DE" or "de_DE".
    static Culture Named(const char* name);
    static const Culture& OfDevice();
};

}  // namespace brinvale
