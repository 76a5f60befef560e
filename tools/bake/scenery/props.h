#pragma once

#include "bake/scenery/script.h"
#include "bake/scenery/shape.h"

namespace brinvale::bake {

/// Makes one copy of a prop, about one unit tall or long, standing on the origin and facing -z.
/// The statement that places it gives its colours.
using PropMaker = Shape (*)(const Statement&, Chance&);
/// Makers by the word that places them in a script.
using PropCatalogue = std::map<std::string, PropMaker>;

PropCatalogue NatureProps();
PropCatalogue WatersideProps();
PropCatalogue BuildingProps();

}  // namespace brinvale::bake
