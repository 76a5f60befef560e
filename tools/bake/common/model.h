#pragma once

#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <vector>

#include "bake/common/image.h"
#include "bake/common/mesh.h"

namespace brinvale::bake {

/// The text of a JSON object that carries the game's own settings, or nothing.
using Extras = std::string;

enum class AlphaMode { Opaque, Mask, Blend };

struct Material {
    std::string name;
    Color color{1};
    std::optional<Image> texture;
    bool repeatTexture = false;
    float roughness = 1;
    float metallic = 0;
    glm::vec3 emissive{0};
    AlphaMode alphaMode = AlphaMode::Opaque;
    bool doubleSided = false;
    Extras extras;
};

/// A blend shape: the same vertices as its node's mesh, in another pose.
struct Morph {
    std::string name;
    Mesh shape;
};

struct Node {
    std::string name;
    /// The index of an earlier node, or -1 at the top.
    int parent = -1;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
    Mesh mesh;
    int material = 0;
    std::vector<Morph> morphs;
    /// The nodes that the mesh is skinned to; it is bound in the pose they are given here.
    std::vector<int> joints;
    Extras extras;
};

/// The keys of one node, spaced evenly over its clip and blended linearly. Any list may be empty.
struct Track {
    int node = 0;
    std::vector<glm::vec3> positions;
    std::vector<glm::quat> rotations;
    std::vector<glm::vec3> scales;
    /// For each key, one weight for each of the node's morphs.
    std::vector<float> morphWeights;
};

struct Clip {
    std::string name;
    float seconds = 1;
    std::vector<Track> tracks;
    Extras extras;
};

/// A tree of nodes with its materials and clips, in engine space. Each `Add` returns the index by
/// which the others refer to what it added.
struct Model {
    int AddNode(Node node) {
        nodes.push_back(std::move(node));
        return int(nodes.size()) - 1;
    }
    int AddMaterial(Material material) {
        materials.push_back(std::move(material));
        return int(materials.size()) - 1;
    }

    std::vector<Node> nodes;
    std::vector<Material> materials;
    std::vector<Clip> clips;
};

/// The bytes of a self-contained binary glTF file, which is right-handed: z is flipped on the way.
std::string EncodeGlb(const Model& model);

}  // namespace brinvale::bake
