#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace brinvale::bake {

/// A repeatable value in [0, 1) for a lattice point.
inline float Hash(int x, int y, uint32_t seed) {
    uint32_t bits = uint32_t(x) * 0x8DA6B343u + uint32_t(y) * 0xD8163841u + seed * 0xCB1AB31Fu;
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    return float((bits ^ bits >> 16) >> 8) / (1 << 24);
}

/// Smooth noise in [0, 1] with features about one unit wide.
float Noise(glm::vec2 point, uint32_t seed = 0);

/// Layers of `Noise`, each twice as fine and half as strong as the last; in [0, 1].
float FractalNoise(glm::vec2 point, int octaves, uint32_t seed = 0);

/// A random sequence that is the same on every machine.
class Random {
public:
    explicit Random(uint32_t seed) : seed(seed) {}

    /// In [0, 1).
    float Next() { return Hash(drawn++, 0, seed); }
    float Range(float low, float high) { return low + (high - low) * Next(); }

private:
    uint32_t seed;
    int drawn = 1;
};

}  // namespace brinvale::bake
