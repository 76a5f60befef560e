#pragma once

#include "bake/common/model.h"
#include "bake/fish/recipe.h"

namespace brinvale::bake {

/// A skinned fish one unit long, centred on the origin with its head towards -x. Its root holds
/// "model", which holds the mesh and the bones; the bone at the snout holds "mouth". Its clips are
/// "Default", "swim" and "Catched".
Model MakeFish(const std::string& name, const Recipe& recipe);

}  // namespace brinvale::bake
