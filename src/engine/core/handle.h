#pragma once

#include <memory>
#include <stdexcept>

namespace brinvale {

/// Something that handles can point to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    ~Tracked() = default;
    /// Empties every handle ahead of the destructor.
    void RevokeHandles() { life.reset(); }

private:
    template <class>
    friend class Handle;
    std::shared_ptr<void> life = std::make_shared<char>();
};

/// A pointer that may be kept across frames: it reads as empty once its target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : target(target), life(target ? LifeOf(*target) : std::weak_ptr<void>()) {}
    Handle(T& target) : Handle(&target) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Throws when empty, which ends the running handler and is logged.
    T& operator*() const {
        if (life.expired()) throw std::logic_error("Use of an object that is absent or destroyed");
        return *target;
    }
    T* operator->() const { return &**this; }

private:
    static std::weak_ptr<void> LifeOf(const Tracked& tracked) { return tracked.life; }

    T* target = nullptr;
    std::weak_ptr<void> life;
};

}  // namespace brinvale
