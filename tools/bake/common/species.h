#pragma once

#include <string>

#include "bake/common/table.h"

namespace brinvale::bake {

/// Where a file that belongs to a species goes: the first location's are built into the client,
/// the others' wait in the stage for their bundle.
struct SpeciesFolders {
    std::string For(const Row& species) const {
        const std::string& location = species.Text("location");
        return location == "belize" ? builtIn : stage + "/" + location + "_" + bundleKind;
    }

    std::string builtIn;
    std::string stage;
    std::string bundleKind;
};

}  // namespace brinvale::bake
