#pragma once

#include <functional>
#include "fishing/fishing_needs.h"

namespace brinvale {

class AccountOperations;

class MinitutorialsManager;
class SceneObject;
struct FishingSession;

/// The booster switches in their column, and their tutorial on a canvas of its own in `scene`.
/// `pressStart` is what the tutorial's last button does.
void BuildBoosters(SceneObject& scene, SceneObject& column, const FishingNeeds& data,
                   AccountOperations& account, FishingSession& session,
                   MinitutorialsManager& tutorials, std::function<void()> pressStart);

}  // namespace brinvale
