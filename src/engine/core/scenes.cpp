#include "engine/core/scenes.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace brinvale {
namespace {

// Scenes are built in one go; the steps only let a loading bar be seen to move.
constexpr float progressPerFrame = 0.15f;

SceneObject* FindActiveUnder(const SceneObject& parent, std::string_view name) {
    for (SceneObject& child : parent.Children()) {
        if (!child.IsActive() || child.IsDoomed()) continue;
        if (child.name == name) return &child;
        if (SceneObject* found = FindActiveUnder(child, name)) return found;
    }
    return nullptr;
}

/// Hands the pages that the old scene and the building freed back to the system. The allocator
/// would keep them, and the game would stay as large as its largest load so far.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

/// Gives each large buffer (a decoded picture, an unpacked bundle entry) pages of its own, which go
/// back to the system when it is freed. The allocator would otherwise raise this bound to the
/// largest block freed so far and carve later ones from its heap, whose holes stay resident.
void KeepLargeBlocksApart() {
#if defined(__GLIBC__)
    constexpr int largeBlockBytes = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
#endif
}

}  // namespace

Scenes::Scenes(Engine& engine)
    : engine(engine), root(engine, nullptr, ""), persistent(root.AddChild("Persistent")) {
    KeepLargeBlocksApart();
}

void Scenes::Register(std::string name, SceneObject::Builder build) {
    const std::size_t index = IndexOf(name);
    if (index == registered.size()) registered.emplace_back();
    registered[index] = {std::move(name), std::move(build)};
}

bool Scenes::IsRegistered(std::string_view name) const {
    return IndexOf(name) < registered.size();
}

std::size_t Scenes::IndexOf(std::string_view name) const {
    const auto key = [](const Entry& entry) { return NameKey(entry.name); };
    return std::ranges::find(registered, NameKey(name), key) - registered.begin();
}

void Scenes::Load(std::string_view name, LoadMode mode) {
    Enqueue(name, mode, nullptr);
}

void Scenes::Load(int index) {
    Load(registered.at(index).name);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
    auto load = std::make_shared<SceneLoad>();
    Enqueue(name, LoadMode::Single, load);
    return load;
}

void Scenes::Enqueue(std::string_view name, LoadMode mode, std::shared_ptr<SceneLoad> async) {
    if (!IsRegistered(name)) return LogError("There is no scene {}", name);
    if (mode == LoadMode::Single) requests.clear();
    requests.push_back({registered[IndexOf(name)], mode, std::move(async)});
}

SceneObject* Scenes::FindActive(std::string_view name) {
    return FindActiveUnder(root, name);
}

void Scenes::RunLoads() {
    const auto isReady = [](const Request& request) {
        const SceneLoad* load = request.async.get();
        return !load || (load->progress >= SceneLoad::heldProgress && load->allowActivation);
    };
    // Counted first: a scene that asks for a load while it is built waits for the next frame.
    for (auto left = std::ranges::count_if(requests, isReady); left > 0; --left) {
        const auto next = std::ranges::find_if(requests, isReady);
        if (next == requests.end()) break;
        const Request request = std::move(*next);
        requests.erase(next);
        Activate(request);
    }
    for (const Request& request : requests) {
        if (SceneLoad* load = request.async.get()) {
            load->progress = std::min(load->progress + progressPerFrame, SceneLoad::heldProgress);
        }
    }
}

void Scenes::Activate(const Request& request) {
    if (request.mode == LoadMode::Single) {
        UnloadAll();
        activeName = request.scene.name;
        engine.clock.SetTimeScale(1);
    }
    root.Build(request.scene.name, request.scene.build);
    if (request.async) *request.async = {.progress = 1, .done = true};
    onLoaded.Invoke(request.scene.name, request.mode);
    engine.lifecycle.DestroyDoomed();
    ReturnFreedMemory();
}

void Scenes::UnloadAll() {
    for (SceneObject& scene : root.Children()) {
        if (&scene != &persistent) scene.Destroy();
    }
    engine.lifecycle.DestroyDoomed();
}

}  // namespace brinvale
