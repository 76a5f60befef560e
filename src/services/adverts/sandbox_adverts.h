#pragma once

#include "services/adverts/rewarded_video.h"

namespace brinvale {

class SceneObject;
struct FoundationData;

/// A stand-in network for development. Its advert is a card, labelled as such, that earns the
/// reward after a few seconds and can be closed before. It is shown under `parent`.
AdvertNetwork SandboxAdverts(SceneObject& parent, FoundationData& data);

}  // namespace brinvale
