#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace brinvale {

/// Mixes what is drawn into a value that tells two frames apart, eight bytes at a time: a frame's
/// interface is some hundred kilobytes.
class Mixer {
public:
    explicit Mixer(std::uint64_t& value) : value(value) {}

    template <class Value>
    void Add(const Value& value) {
        AddAll(std::span<const Value>(&value, 1));
    }
    template <class Value>
    void AddAll(std::span<const Value> values) {
        const std::span<const std::byte> bytes = std::as_bytes(values);
        std::size_t at = 0;
        for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + at, sizeof word);
            Mix(word);
        }
        std::uint64_t tail = 0;
        if (at < bytes.size()) std::memcpy(&tail, bytes.data() + at, bytes.size() - at);
        Mix(tail);
        Mix(bytes.size());
    }

private:
    void Mix(std::uint64_t word) {
        value = (value ^ word) * 0xbf58476d1ce4e5b9;
        value ^= value >> 31;
    }

    std::uint64_t& value;
};

}  // namespace brinvale
