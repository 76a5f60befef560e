/*
 * Keeps a parsed model as shared data and builds copies of it into a scene. BuildInto creates an
 * Instance, which makes the objects and renderers, and then adds an animator whose clips call
 * Instance::Pose with a time. The clips share ownership of the instance, and the instance of the
 * data, so a copy goes on working after its Model is gone.
 */
#include "engine/world/model/model.h"

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/world/light.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/model/glb_reader.h"

namespace brinvale {
namespace {

// The budget is needed only while reading, and a model read this way has the whole of it to
// itself.
ModelData ReadAlone(std::string_view glb) {
    ContentBudget budget;
    return ReadGlb(glb, budget);
}

/// One copy of a model: what each of its nodes has become. The copy's clips keep it alive.
class Instance {
public:
    Instance(std::shared_ptr<const ModelData> model, SceneObject& root)
        : data(std::move(model)), nodes(data->nodes.size()) {
        // Two passes, because a skin may name any node as a bone: all objects must exist before a
        // renderer takes handles to them.
        for (const int node : data->roots) AddObject(node, root);
        for (size_t node = 0; node < nodes.size(); ++node) AddRenderers(node);
    }

    void Pose(const ModelData::Animation& animation, float time) const {
        for (const auto& channel : animation.channels) {
            // Tested on each call, so a node with an empty handle is skipped while the other
            // channels still apply.
            if (nodes[channel.node].object) Pose(channel, time);
        }
    }

private:
    // The renderers are plain pointers that keep nothing alive. They are used only after the
    // object's handle has been tested.
    struct Node {
        Handle<SceneObject> object;
        std::vector<MeshRenderer*> renderers;
    };

    // Recurses once per level, which the reader limits to 64. The node's index is kept as the
    // position in `nodes`, because channels and skins refer to it.
    void AddObject(int index, SceneObject& parent) {
        const ModelData::Node& node = data->nodes[index];
        SceneObject& object = parent.AddChild(node.name);
        nodes[index].object = object;
        object.layer = node.layer.value_or(object.layer);
        object.SetLocalPosition(node.position);
        object.SetLocalRotation(node.rotation);
        object.SetLocalScale(node.scale);
        if (node.light) object.Add<Light>(*node.light);
        if (node.environment) object.Add<Environment>(*node.environment);
        for (const int child : node.children) AddObject(child, object);
    }

    void AddRenderers(size_t index) {
        const ModelData::Node& node = data->nodes[index];
        if (node.shape < 0) return;
        const ModelData::Shape& shape = data->shapes[node.shape];
        for (const auto& surface : shape.surfaces) {
            auto& renderer = nodes[index].object->Add<MeshRenderer>(
                surface.mesh, data->materials[surface.material]);
            nodes[index].renderers.push_back(&renderer);
            // The weights belong to the whole shape, so each of its surfaces gets the same ones.
            for (size_t i = 0; i < shape.weights.size(); ++i)
                renderer.SetBlendShapeWeight(i, shape.weights[i]);
            if (node.skin < 0) continue;
            const ModelData::Skin& skin = data->skins[node.skin];
            for (size_t i = 0; i < skin.bones.size(); ++i) {
                renderer.bones.push_back({nodes[skin.bones[i]].object, skin.inverseBindPoses[i]});
            }
        }
    }

    void Pose(const ModelData::Channel& channel, float time) const {
        const auto& times = channel.times;
        // Counts the keys at or before `time`. With keys at 0, 1 and 2, time 1.5 gives 2, so it
        // blends keys 1 and 2 halfway. Before the first key and after the last, `before` and
        // `after` are the same key, which holds the end pose.
        const size_t passed = std::ranges::upper_bound(times, time) - times.begin();
        const size_t before = passed - (passed > 0);
        const size_t after = std::min(passed, times.size() - 1);
        const float t = channel.stepped ? 0 : InverseLerp(times[before], times[after], time);

        // Values per key: 3 for a position or scale, 4 for a rotation, and one per blend shape for
        // weights.
        const size_t width = channel.values.size() / times.size();
        const float* a = &channel.values[before * width];
        const float* b = &channel.values[after * width];
        const auto blended = [&](size_t i) { return Lerp(a[i], b[i], t); };

        const Node& node = nodes[channel.node];
        using enum ModelData::Channel::Property;
        switch (channel.property) {
            case Position:
                return node.object->SetLocalPosition({blended(0), blended(1), blended(2)});
            case Scale: return node.object->SetLocalScale({blended(0), blended(1), blended(2)});
            case Rotation:
                // Keys are stored as x, y, z, w but the constructor takes w first, hence index 3
                // in front.
                return node.object->SetLocalRotation(glm::slerp(
                    Quaternion(a[3], a[0], a[1], a[2]), Quaternion(b[3], b[0], b[1], b[2]), t));
            case Weights:
                for (MeshRenderer* renderer : node.renderers) {
                    for (size_t i = 0; i < width; ++i) renderer->SetBlendShapeWeight(i, blended(i));
                }
        }
    }

    // The clips also hold references to animations inside this data, so it must live as long as
    // they do.
    std::shared_ptr<const ModelData> data;
    std::vector<Node> nodes;
};

}  // namespace

Model::Model(std::string name, std::string_view glb) : Model(std::move(name), ReadAlone(glb)) {}

Model::Model(std::string name, ModelData data)
    : name(std::move(name)), data(std::make_shared<ModelData>(std::move(data))) {}

SceneObject& Model::Instantiate(SceneObject& parent) const {
    return parent.Build(name, [this](SceneObject& root) { BuildInto(root); });
}

void Model::BuildInto(SceneObject& root) const {
    // Without animations nothing else holds the instance, and it is freed on return while the
    // objects it made stay in the scene.
    const auto instance = std::make_shared<const Instance>(data, root);
    if (data->animations.empty()) return;

    // An object named "model" takes the animator if there is one, otherwise the root does.
    SceneObject* animated = root.FindDescendant("model");
    auto& animator = (animated ? *animated : root).Add<Animator>();
    // Where no animation is the default, the model waits in the pose it was made in.
    animator.AddState({.name = "rest"});
    for (const ModelData::Animation& animation : data->animations) {
        // `animation` is captured by reference into the shared data. That holds because
        // `instance`, captured by value beside it, keeps the same data alive.
        animator.AddState({.name = animation.name,
                           .clip = {.sample = [instance, &animation](
                                                  float time) { instance->Pose(animation, time); },
                                    .length = animation.length,
                                    .loop = animation.loop},
                           .trigger = animation.trigger,
                           .next = animation.next});
        if (animation.isDefault) animator.SetDefaultState(animation.name);
    }
    // Comes last, once the states and the default are in place.
    animator.Rebind();
}

}  // namespace brinvale
