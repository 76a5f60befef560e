/*
 * Turns a folder of scene scripts into models, pictures and JSON for the client. The props are
 * baked once, then each row of the scene table has its script read, built into a landscape and
 * written out as a model. The row's kind decides whether location or town files follow from that
 * same landscape.
 */
#include <fmt/format.h>

#include "bake/common/files.h"
#include "bake/common/job.h"
#include "bake/common/table.h"
#include "bake/scenery/scene_model.h"
#include "bake/scenery/tackle.h"
#include "bake/scenery/tokens.h"
#include "bake/scenery/town.h"

namespace brinvale::bake {
namespace {

constexpr glm::ivec2 previewSize(900, 500);

std::string PointList(const Statement& statement, const std::string& key) {
    // The numbers 1 2 3 4 become `{"points":[[1,2],[3,4]]}`, and an empty list gives an empty
    // array. The check for an odd count keeps the loop from reading past the end.
    const std::vector<float> numbers = statement.Numbers(key);
    if (numbers.size() % 2) statement.Fail(key + " needs pairs of numbers");
    std::vector<std::string> points;
    for (size_t x = 0; x < numbers.size(); x += 2) {
        points.push_back(fmt::format("[{},{}]", numbers[x], numbers[x + 1]));
    }
    return fmt::format("{{\"points\":[{}]}}\n", fmt::join(points, ","));
}

/// What the client must know of a location before it has its bundles.
void BakeBuiltInParts(const std::string& client, const std::string& location, const Script& script,
                      const Landscape& landscape) {
    const auto write = [&](const char* folder, const char* extension, const std::string& bytes) {
        WriteFile(fmt::format("{}/{}/{}.{}", client, folder, location, extension), bytes);
    };
    const Vista preview = PaintPreview(landscape, previewSize);
    write("LocationPreview", "png", EncodePng(preview.Picture()));
    // Half the preview's size, 450 by 250, made from the finished picture rather than painted
    // again.
    write("LocationPreviewSmall", "png", EncodePng(preview.Halved().Picture()));
    write("Shapes", "json", PointList(script.Only("throw_area"), "polygon"));
    write("SquaredShapes", "json", PointList(script.Only("throw_area"), "rectangle"));
}

void BakeProps(const std::string& client) {
    WriteFile(client + "/models/rod.glb", EncodeGlb(BuildRod()));
    WriteFile(client + "/models/float.glb", EncodeGlb(BuildFloat()));
    for (const auto& [currency, token] : BuildTokens()) {
        WriteFile(client + "/models/token_" + currency + ".glb", EncodeGlb(token));
    }
}

void BakeScenery(const Arguments& arguments) {
    // The order of these indices must match the names given to `RunJob` in `main`.
    const std::string &sources = arguments[0], &client = arguments[1], &stage = arguments[2];
    BakeProps(client);
    for (const Row& scene : ReadTable(sources + "/scenes.tsv")) {
        const std::string &name = scene.Text("name"), &builtInAs = scene.Text("built_in_as");
        const std::string path = sources + "/" + name + ".scene";
        const Script script(path, ReadFile(path));
        const Landscape landscape(script);
        // A scene named `lake` goes to `lake_scene/lake.glb` in the stage folder unless the table
        // gives it a built-in path, which is taken relative to the client folder and without its
        // extension.
        WriteFile(builtInAs.empty() ? fmt::format("{0}/{1}_scene/{1}.glb", stage, name)
                                    : fmt::format("{}/{}.glb", client, builtInAs),
                  EncodeGlb(BuildSceneModel(script, landscape)));
        if (scene.Text("kind") == "location") BakeBuiltInParts(client, name, script, landscape);
        if (scene.Text("kind") == "town") BakeTownBuildings(client, landscape);
    }
}

}  // namespace
}  // namespace brinvale::bake

int main(int argc, char** argv) {
    return brinvale::bake::RunJob(argc, argv, {"SOURCES", "CLIENT_CONTENT", "BUNDLE_STAGE"},
                                  brinvale::bake::BakeScenery);
}
