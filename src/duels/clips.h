#pragma once

#include <string_view>

namespace brinvale {

class Animator;
class SceneObject;

/// The duels' little motions, each an animator state that its trigger starts.
namespace duel_clips {

/// "intro": the panel rises into view in 0.4 s; it also plays whenever the panel is shown.
Animator& Intro(SceneObject& panel);
/// "show" pops in 0.2 s, also whenever the element is shown; "hide" shrinks it away in 0.2 s.
Animator& Pop(SceneObject& element);
/// The end's titles: "intro1" a bounce with confetti, "intro2" a drop, "intro3" a gold burst.
Animator& Title(SceneObject& title, SceneObject& confetti, SceneObject& burst);

}  // namespace duel_clips
}  // namespace brinvale
