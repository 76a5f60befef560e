#pragma once

#include <string>
#include <vector>

#include "engine/core/scene_object.h"

namespace brinvale {

/// Reuses copies of one template, as children of its object. Deactivate a copy to give it back.
class Pool : public Component {
public:
    struct Config {
        /// The name of every copy.
        std::string name;
        SceneObject::Builder build;
    };
    explicit Pool(Config config) : config(std::move(config)) {}

    /// The last inactive copy, which stays inactive, or else a new one.
    SceneObject& GetObject();
    SceneObject& CreateObject();
    /// Takes in an object and leaves it where it is.
    void AddToPool(SceneObject& object) { objects.emplace_back(object); }
    void DisableAll();
    std::vector<SceneObject*> ActiveObjects() const;

private:
    Config config;
    std::vector<Handle<SceneObject>> objects;
};

}  // namespace brinvale
