#pragma once

#include <vector>

#include "engine/core/signal.h"

namespace brinvale {

class Camera;
class Collider;
class Environment;
class Light;
class MeshRenderer;
class QuadRenderer;

/// Every 3D component that exists, active or not, oldest first.
struct World {
    std::vector<Camera*> cameras;
    std::vector<Collider*> colliders;
    std::vector<Environment*> environments;
    std::vector<Light*> lights;
    std::vector<MeshRenderer*> meshes;
    std::vector<QuadRenderer*> quads;

    /// Just before the end of the frame: the moment at which cameras render into their textures.
    Signal<> onTakePictures;
};

/// A member that keeps its component in one of the world's lists.
template <class T>
class Listing {
public:
    Listing(std::vector<T*>& list, T* item) : list(list), item(item) { list.push_back(item); }
    ~Listing() { std::erase(list, item); }
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;

private:
    std::vector<T*>& list;
    T* item;
};

}  // namespace brinvale
