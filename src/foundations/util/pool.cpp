/*
 * Hands out an inactive copy if there is one and builds a new one otherwise. Nothing else records
 * that a copy is in use, so until a caller activates the copy it got, the next GetObject can
 * return the same one.
 */
#include "foundations/util/pool.h"

namespace brinvale {

SceneObject& Pool::GetObject() {
    std::erase_if(objects, [](const auto& copy) { return !copy || copy->IsDoomed(); });
    const auto spare = std::find_if(objects.rbegin(), objects.rend(),
                                    [](const auto& copy) { return !copy->IsActiveInHierarchy(); });
    if (spare == objects.rend()) return CreateObject();

    SceneObject& copy = **spare;
    // AddToPool leaves objects where they are, and a user may have moved a copy, so the parent is
    // put right on reuse.
    if (copy.Parent() != &Object()) copy.SetParent(Object());
    return copy;
}

SceneObject& Pool::CreateObject() {
    SceneObject& copy = Object().Build(config.name, config.build);
    AddToPool(copy);
    return copy;
}

void Pool::DisableAll() {
    // By index: a copy that is being disabled may ask for another.
    for (size_t i = 0; i < objects.size(); ++i) {
        // Only GetObject drops the handles of destroyed copies, so empty ones can still be met
        // here.
        if (objects[i]) objects[i]->SetActive(false);
    }
}

std::vector<SceneObject*> Pool::ActiveObjects() const {
    std::vector<SceneObject*> active;
    for (const auto& copy : objects) {
        if (copy && copy->IsActiveInHierarchy()) active.push_back(copy.Get());
    }
    return active;
}

}  // namespace brinvale
