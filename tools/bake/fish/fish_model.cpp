#include "bake/fish/fish_model.h"

#include <glm/gtc/matrix_transform.hpp>

#include "bake/fish/clips.h"
#include "bake/fish/curves.h"
#include "bake/fish/sculpt.h"

namespace brinvale::bake {
namespace {

/// A ray leans back, so that it is seen gliding rather than pinned to a wall.
constexpr float rayTilt = 0.62f;

/// The transform that centres a mesh and makes it one unit long.
glm::mat4 FitToUnit(const Mesh& mesh) {
    glm::vec3 low = mesh.vertices.front().position;
    glm::vec3 high = low;
    for (const Vertex& vertex : mesh.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return glm::translate(glm::scale(glm::mat4(1), glm::vec3(1 / (high.x - low.x))),
                          -(low + high) / 2.0f);
}

/// Shares what its limb leaves of each vertex between the two nearest bones of the spine.
void BindToSpine(Mesh& mesh) {
    for (Vertex& vertex : mesh.vertices) {
        const float place =
            std::clamp((vertex.position.x + 0.5f) * spineBones - 0.5f, 0.0f, spineBones - 1.0f);
        const int bone = std::min(int(place), spineBones - 2);
        const float limb = vertex.weights.x;
        vertex.joints = {bone, bone + 1, limb > 0 ? spineBones + vertex.joints.x : 0, 0};
        vertex.weights = {(1 - limb) * (bone + 1 - place), (1 - limb) * (place - bone), limb, 0};
    }
}

Skeleton AddSkeleton(Model& model, int parent, const Recipe& recipe, const Body& body,
                     const glm::mat4& fit) {
    const auto fitted = [&](glm::vec3 point) { return glm::vec3(fit * glm::vec4(point, 1)); };
    Skeleton skeleton{.snout = fitted(body.Surface(0, 0)),
                      .winged = body.flat,
                      .waves = recipe.Part("body").Has("wave") ? 1.2f : 0.7f};
    const glm::vec3 boneStep(1.0f / spineBones, 0, 0);
    for (int bone = 0; bone < spineBones; ++bone) {
        parent = skeleton.spine[bone] =
            model.AddNode({.name = "spine" + std::to_string(bone),
                           .parent = parent,
                           .position = bone ? boneStep : skeleton.snout});
    }

    const auto addOnSpine = [&](const char* name, glm::vec3 point) {
        const glm::vec3 offset = fitted(point) - skeleton.snout;
        const int bone = int(offset.x * spineBones);
        return model.AddNode({.name = name,
                              .parent = skeleton.spine.at(bone),
                              .position = offset - boneStep * float(bone)});
    };
    addOnSpine("mouth", body.Surface(0, 0));
    const float hinge = body.mouth.length;
    skeleton.jaw = addOnSpine("jaw", {hinge, body.At(hinge).Y(body.mouth.level), 0});
    glm::vec3 shoulder(bodyLength / 2, 0, 0);
    if (recipe.parts.contains("pectoral")) {
        const glm::vec2 at = recipe.Part("pectoral").Pair("at");
        shoulder = body.Surface(at.x, at.y);
    }
    skeleton.paddles = {addOnSpine("paddle0", shoulder),
                        addOnSpine("paddle1", shoulder * glm::vec3(1, 1, -1))};
    return skeleton;
}

}  // namespace

Model MakeFish(const std::string& name, const Recipe& recipe) {
    const Body body(recipe);
    const std::vector<Fin> fins = MakeFins(body, recipe);
    Skin skin = PaintSkin(recipe, body, fins);
    const Mesh sculpted = Sculpt(recipe, body, fins, skin);
    const glm::mat4 fit = FitToUnit(sculpted);

    Model model;
    model.AddMaterial({.name = name,
                       .texture = std::move(skin.image),
                       .roughness = 0.35f,
                       .extras = R"({"shader":"lit"})"});
    const int animated =
        model.AddNode({.name = "model",
                       .parent = model.AddNode({.name = name}),
                       .rotation = glm::angleAxis(body.flat ? rayTilt : 0, glm::vec3(1, 0, 0))});
    const Skeleton skeleton = AddSkeleton(model, animated, recipe, body, fit);

    Node skinned{.name = "skin", .parent = animated};
    skinned.mesh.Append(sculpted, fit);
    BindToSpine(skinned.mesh);
    skinned.joints.assign(skeleton.spine.begin(), skeleton.spine.end());
    // In the order of `Limb`.
    skinned.joints.insert(skinned.joints.end(),
                          {skeleton.jaw, skeleton.paddles[0], skeleton.paddles[1]});
    model.AddNode(std::move(skinned));
    model.clips = MakeClips(skeleton);
    return model;
}

}  // namespace brinvale::bake
