#pragma once

#include "bake/common/model.h"
#include "bake/scenery/landscape.h"

namespace brinvale::bake {

/// The town's own objects in its ground scene: a plot for each `building`, Herb, the order board,
/// the cloud banks with the explore anchors at their edges, and the ground that taps and drags hit.
void AddTown(Model& model, int root, const Script& script, const Landscape& landscape);

/// The town's buildings as models of their own, `models/town/<building>.glb`, and their pictures,
/// `town/<building>.png`, painted from their middle looks.
void BakeTownBuildings(const std::string& client, const Landscape& landscape);

}  // namespace brinvale::bake
