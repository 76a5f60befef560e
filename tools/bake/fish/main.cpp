#include "bake/common/files.h"
#include "bake/common/job.h"
#include "bake/common/species.h"
#include "bake/fish/fish_model.h"

namespace brinvale::bake {
namespace {

void BakeFish(const Arguments& arguments) {
    const std::string& recipeFolder = arguments[1];
    const SpeciesFolders folders{arguments[2] + "/Fishes", arguments[3], "fishes"};
    Recipes recipes;
    ReadRecipes(recipeFolder + "/families.txt", recipes);
    ReadRecipes(recipeFolder + "/species.txt", recipes);

    for (const Row& species : ReadTable(arguments[0])) {
        const std::string& name = species.Text("name");
        if (!recipes.contains(name)) species.Fail(name + " has no model");
        try {
            WriteFile(folders.For(species) + "/fish_" + name + ".glb",
                      EncodeGlb(MakeFish("fish_" + name, recipes.at(name))));
        } catch (const std::exception& error) {
            species.Fail(name + ": " + error.what());
        }
    }
}

}  // namespace
}  // namespace brinvale::bake

int main(int argc, char** argv) {
    return brinvale::bake::RunJob(argc, argv, {"SPECIES", "RECIPES", "CLIENT", "STAGE"},
                                  brinvale::bake::BakeFish);
}
