#pragma once

#include "duels/duels_needs.h"

namespace brinvale {

class DuelsOperations;
class ResourcesLoader;
class SceneObject;

/// The chat button in the duel's bottom rail, its pop-up, and both sides' bubbles below the scores.
void BuildDuelChat(SceneObject& popUps, SceneObject& top, SceneObject& bottom,
                   const DuelsNeeds& data, DuelsOperations& server, ResourcesLoader& resources);

}  // namespace brinvale
