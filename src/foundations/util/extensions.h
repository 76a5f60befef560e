#pragma once

#include <stdexcept>

namespace brinvale::Extensions {

/// Adds the pairs of `second` to `first`, and throws at a key that `first` already holds.
template <class Dictionary>
void Append(Dictionary& first, const Dictionary& second) {
    for (const auto& pair : second) {
        if (!first.insert(pair).second) throw std::invalid_argument("A key was added twice");
    }
}

}  // namespace brinvale::Extensions
