#pragma once

#include "fishing/cast/cast_indicator.h"
#include "fishing/fishing_needs.h"

namespace brinvale {

struct FishingSession;

/// The cast gauge and the texts from the cast to the bite. Build it after the aim, whose pointer
/// must stop before the gauge's result moves the throw-in point.
void BuildCast(SceneObject& canvas, const FishingNeeds& data, FishingSession& session,
               CastIndicator::SendCast sendCast);

}  // namespace brinvale
