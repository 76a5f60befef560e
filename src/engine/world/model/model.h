#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace brinvale {

class SceneObject;
struct ModelData;

/// A parsed .glb file, from which any number of independent copies can be made.
class Model {
public:
    /// Throws ContentError when the file is damaged or hostile.
    Model(std::string name, std::string_view glb);
    Model(std::string name, ModelData data);

    const std::string& Name() const { return name; }

    /// Adds a child of the model's name that holds its nodes, with their mesh renderers, lights and
    /// environment. Each animation becomes a state of an Animator, on the node named "model" or
    /// else on that child. The copy stays whole when the model is gone.
    SceneObject& Instantiate(SceneObject& parent) const;
    /// The same straight into `root`, as a scene's builder does.
    void BuildInto(SceneObject& root) const;

private:
    std::string name;
    std::shared_ptr<const ModelData> data;
};

using ModelPtr = std::shared_ptr<const Model>;

}  // namespace brinvale
