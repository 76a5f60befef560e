/*
 * Counts the triangles of each location bundle in the server's content folder. Each bundle's scene
 * models are instantiated in a stage of their own, so that no count includes another bundle's
 * meshes.
 */
#include "heaviest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/world/mesh_renderer.h"
#include "engine/world/model/bundle.h"
#include "support/stage.h"

namespace brinvale::bench {
namespace {

constexpr std::string_view sceneBundle = "_scene_v";

size_t TrianglesOf(const Bundle& bundle) {
    Stage stage;
    for (const std::string& name : bundle.SceneNames())
        bundle.FindModel(name)->Instantiate(stage.scene);
    stage.RunFrame();
    size_t triangles = 0;
    // Three indices make a triangle: 36 of them count as 12.
    for (const MeshRenderer* mesh : stage.engine.world.meshes)
        triangles += mesh->GetMesh().indices.size() / 3;
    return triangles;
}

}  // namespace

std::map<std::string, size_t> DownloadedLocationTriangles() {
    std::map<std::string, size_t> triangles;
    const auto folder = std::filesystem::path(BRINVALE_SERVER_CONTENT) / "bundles";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        // The location is what stands before the mark: "lake_scene_v2" gives "lake". Files without
        // the mark are passed over.
        const size_t mark = file.find(sceneBundle);
        if (mark == file.npos) continue;
        std::ostringstream zip;
        zip << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        triangles[file.substr(0, mark)] = TrianglesOf(Bundle(zip.view()));
    }
    return triangles;
}

}  // namespace brinvale::bench
