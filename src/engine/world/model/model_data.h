#pragma once

#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/world/lighting.h"
#include "engine/world/material.h"
#include "engine/world/mesh.h"

namespace brinvale {

/// What a model file holds, in engine space and with every index checked.
struct ModelData {
    struct Surface {
        std::shared_ptr<const Mesh> mesh;
        size_t material = 0;
    };

    struct Shape {
        std::vector<Surface> surfaces;
        /// One for each blend shape, 0 to 100.
        std::vector<float> weights;
    };

    struct Node {
        std::string name;
        std::vector<int> children;
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1};
        int shape = -1;
        int skin = -1;
        std::optional<int> layer;
        std::optional<LightSettings> light;
        std::optional<EnvironmentSettings> environment;
    };

    struct Skin {
        std::vector<int> bones;
        std::vector<glm::mat4> inverseBindPoses;
    };

    /// The keys of one property of one node.
    struct Channel {
        enum class Property { Position, Rotation, Scale, Weights };

        int node = 0;
        Property property = Property::Position;
        bool stepped = false;
        /// Never empty and never falling.
        std::vector<float> times;
        /// The same number of floats for each time; a rotation is x, y, z, w.
        std::vector<float> values;
    };

    struct Animation {
        std::string name;
        std::string trigger;
        std::string next;
        bool loop = false;
        bool isDefault = false;
        float length = 0;
        std::vector<Channel> channels;
    };

    std::vector<Node> nodes;
    std::vector<int> roots;
    std::vector<Shape> shapes;
    std::vector<Material> materials;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
};

}  // namespace brinvale
