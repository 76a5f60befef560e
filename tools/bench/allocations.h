#pragma once

#include <cstdint>

namespace brinvale::bench {

/// Counts the heap allocations that this thread makes through `new` while it lives. The drivers'
/// own threads and C allocations are not ours, and are not counted.
class AllocationCount {
public:
    AllocationCount();
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    std::uint64_t Taken() const;
    /// While paused, this thread's allocations are not the game's: the stand-in server's, say.
    static void Pause(bool paused);

private:
    std::uint64_t start;
};

}  // namespace brinvale::bench
