#pragma once

#include "fishing/fishing_needs.h"

namespace brinvale {

class SceneObject;
class StartCastButton;
struct FishingSession;

struct FlowOptions {
    /// Shows the duel button beside Start. Something must answer `onOpenDuelsPopUpEvent`.
    bool duelsAvailable = false;
};

/// The main button, and the way back to rest from every outcome of an attempt.
StartCastButton& BuildFishingFlow(SceneObject& canvas, const FishingNeeds& data,
                                  FishingSession& session, FlowOptions options = {});

}  // namespace brinvale
