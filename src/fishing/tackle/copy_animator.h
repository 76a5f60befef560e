#pragma once

#include <functional>

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"

namespace brinvale {

/// Has its object's animator move like another. Clips are bound to what they move, so what the two
/// share is the function that adds the states.
class CopyAnimator : public Component {
public:
    using Controller = std::function<void(Animator&)>;

    explicit CopyAnimator(Controller original) : originalAnimatorController(std::move(original)) {}

private:
    void OnStart() override { originalAnimatorController(Object().Get<Animator>()); }

    Controller originalAnimatorController;
};

}  // namespace brinvale
