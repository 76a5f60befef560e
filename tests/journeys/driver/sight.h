#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/maths.h"

namespace brinvale {
class Engine;
class SceneObject;
class Text;
}  // namespace brinvale

/// What a player can see and touch of the scene tree.
namespace brinvale::sight {

/// The active objects called "Close", or "Shop/Close" for those anywhere under one called "Shop".
std::vector<SceneObject*> Named(Engine& engine, std::string_view name);

/// In screen pixels.
Vector2 CenterOf(const SceneObject& object);
/// Not faded out, and at least partly on the screen and inside its masks. It may lie under others.
bool IsVisible(const SceneObject& object);
/// Why a touch on its centre would not work it; empty when it would.
std::string WhyUntouchable(const SceneObject& object);
/// Moves the list around it, if it has one that hides it.
void ScrollIntoView(const SceneObject& object);
/// The visible texts, not empty, that `wanted` picks.
std::vector<Text*> VisibleTexts(Engine& engine, const std::function<bool(Text&)>& wanted);
/// The visible texts that had to shrink below `share` of their size to fit.
std::vector<Text*> ShrunkTexts(Engine& engine, float share);
/// Its own text, or else those of its visible descendants with a blank between; each as `read`
/// reads it, if given.
std::string TextOf(const SceneObject& object,
                   const std::function<std::string(const std::string&)>& read = {});

}  // namespace brinvale::sight
