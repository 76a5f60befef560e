#pragma once

#include "engine/core/scene_object.h"
#include "engine/core/signal.h"

#include <memory>
#include <string>
#include <vector>

namespace brinvale {

enum class LoadMode { Single, Additive };

/// A scene being loaded over several frames.
struct SceneLoad {
    /// Where the progress stands while activation is held.
    static constexpr float heldProgress = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    bool done = false;
};

/// The scenes that can be loaded and those that are. Loads happen at the start of the next frame.
class Scenes {
public:
    explicit Scenes(Engine& engine);

    /// Names ignore case. Indices follow the order of registration; a known name is replaced.
    void Register(std::string name, SceneObject::Builder build);
    bool IsRegistered(std::string_view name) const;

    /// A single load discards the loads asked for before it, held ones included.
    void Load(std::string_view name, LoadMode mode = LoadMode::Single);
    void Load(int index);
    std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);

    /// The scene of the last single load, as it was registered.
    const std::string& ActiveName() const { return activeName; }
    /// The parent of every loaded scene and of the persistent objects.
    SceneObject& Root() { return root; }
    SceneObject& PersistentRoot() { return persistent; }
    /// The first active object of that name, in any scene.
    SceneObject* FindActive(std::string_view name);

    /// After the scene's components are created and enabled, before they start.
    Signal<const std::string&, LoadMode> onLoaded;

private:
    friend class Engine;

    struct Entry {
        std::string name;
        SceneObject::Builder build;
    };
    struct Request {
        Entry scene;
        LoadMode mode;
        std::shared_ptr<SceneLoad> async;
    };

    std::size_t IndexOf(std::string_view name) const;
    void Enqueue(std::string_view name, LoadMode mode, std::shared_ptr<SceneLoad> async);
    void RunLoads();
    void Activate(const Request& request);
    void UnloadAll();

    Engine& engine;
    SceneObject root;
    SceneObject& persistent;
    std::vector<Entry> registered;
    std::vector<Request> requests;
    std::string activeName;
};

}  // namespace brinvale
