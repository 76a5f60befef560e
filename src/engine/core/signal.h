#pragma once

#include "engine/core/handle.h"
#include "engine/core/log.h"

#include <functional>
#include <memory>
#include <vector>

namespace brinvale {

/// An ordered list of callbacks, each of which dies with its owner.
template <class... Args>
class Signal {
public:
    void Add(const Tracked& owner, std::function<void(Args...)> callback) {
        if (depth == 0) std::erase_if(slots, [](const auto& slot) { return !slot->owner; });
        slots.push_back(std::make_shared<Slot>(Slot{owner, std::move(callback)}));
    }

    /// `button.onClick.Add(shop, &Shop::Open)`
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner& owner, Method method) {
        Add(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void Remove(const Tracked& owner) {
        for (const auto& slot : slots) {
            if (slot->owner.Get() == &owner) slot->owner = {};
        }
    }

    void Clear() {
        for (const auto& slot : slots) slot->owner = {};
    }

    /// Callbacks added meanwhile wait for the next time; those removed meanwhile are skipped.
    void Invoke(Args... args) {
        ++depth;
        for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
            Slot& slot = *slots[i];
            if (slot.owner) Guarded([&] { slot.callback(args...); });
        }
        --depth;
    }

private:
    struct Slot {
        Handle<const Tracked> owner;
        std::function<void(Args...)> callback;
    };

    std::vector<std::shared_ptr<Slot>> slots;
    int depth = 0;
};

}  // namespace brinvale
