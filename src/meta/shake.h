#pragma once

namespace brinvale {

class Animator;
class SceneObject;

/// Gives an element an animator whose "shake" trigger wiggles it for a little over half a second.
Animator& AddShake(SceneObject& element);

}  // namespace brinvale
