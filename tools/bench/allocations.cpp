/*
 * Replaces the program's global `new` and `delete` with versions over malloc and free that add to
 * a running total for each thread. The total rises only while counting is on and not paused, and
 * it is not reset: AllocationCount notes where it stood at its start, and Taken gives the
 * difference. One flag per thread switches counting, so two counters on a thread must not overlap:
 * the first to end stops the count for both.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local bool counting = false;
thread_local bool paused = false;
thread_local std::uint64_t allocations = 0;

void* Allocate(std::size_t size) {
    if (counting && !paused) ++allocations;
    // malloc may answer a request for zero bytes with null, which would pass for a failure here,
    // so one byte is asked for.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    if (counting && !paused) ++allocations;
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a multiple of the alignment: 20 bytes at 16 become 35 / 16 * 16 = 32.
    // Zero bytes round to 0, and `?:` then takes one whole alignment.
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align ?: align))
        return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

namespace brinvale::bench {

AllocationCount::AllocationCount() : start(allocations) {
    counting = true;
}

AllocationCount::~AllocationCount() {
    counting = false;
}

void AllocationCount::Pause(bool pause) {
    paused = pause;
}

std::uint64_t AllocationCount::Taken() const {
    return allocations - start;
}

}  // namespace brinvale::bench
