#pragma once

#include <stdexcept>

namespace brinvale {

/// Says why a model, picture or bundle was refused.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void RequireContent(bool condition, const char* otherwise) {
    if (!condition) throw ContentError(otherwise);
}

/// The memory that one piece of content may still claim. A small file can describe a huge one,
/// so everything unpacked from it is paid for here first.
class ContentBudget {
public:
    void Spend(size_t count, size_t bytesEach = 1) {
        RequireContent(count <= remaining / bytesEach, "it is too large when unpacked");
        remaining -= count * bytesEach;
    }

private:
    size_t remaining = size_t{256} << 20;
};

}  // namespace brinvale
