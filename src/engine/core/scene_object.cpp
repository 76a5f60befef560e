/*
 * Keeps the scene tree: owning children and components, moving objects between parents, and
 * switching or destroying whole subtrees. Activity is cached in each object and pushed down by
 * RefreshActivity, which also starts and stops the components. Destroy only marks and queues; Free
 * later unlinks the object and deletes it. Changes to a child list are announced to the parent's
 * components through Notify.
 */
#include "engine/core/scene_object.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

#include <algorithm>

namespace brinvale {

SceneObject::SceneObject(Engine& engine, SceneObject* parent, std::string name)
    : name(std::move(name)),
      layer(parent ? parent->layer : 0),
      engine(engine),
      parent(parent),
      activeInHierarchy(!parent || parent->activeInHierarchy),
      doomed(parent && parent->doomed) {}

// The object's own components go before its children, which are freed as members after this body.
SceneObject::~SceneObject() {
    RevokeHandles();
    // Last made, first freed: a component may refer to those before it.
    while (!components.empty()) components.pop_back();
}

void SceneObject::SetLayerOfAll(int value) {
    layer = value;
    for (SceneObject& child : Children()) child.SetLayerOfAll(value);
}

SceneObject& SceneObject::AddChild(std::string childName) {
    SceneObject& child =
        *children.emplace_back(std::make_unique<SceneObject>(engine, this, std::move(childName)));
    Notify(&Component::OnChildrenChanged);
    return child;
}

SceneObject& SceneObject::AddChild(std::string childName, const Placement& placement) {
    SceneObject& child = AddChild(std::move(childName));
    // The child is laid out with the default placement first, and the parent has already been
    // notified by then, so its handlers can see the child before its final rectangle.
    child.Frame().Place(placement);
    return child;
}

SceneObject& SceneObject::Build(std::string childName, const Builder& build) {
    SceneObject& child = AddChild(std::move(childName));
    child.building = true;
    // Objects made inside build copy this from their parent, so the whole subtree starts inactive.
    child.activeInHierarchy = false;
    Guarded([&] { build(child); });
    // Must come before RefreshActivity, which counts an object still being built as inactive.
    child.building = false;
    child.RefreshActivity();
    return child;
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (SceneObject& child : Children()) {
        if (child.name == childName && !child.doomed) return &child;
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const {
    for (SceneObject& child : Children()) {
        if (child.doomed) continue;
        if (child.name == descendantName) return &child;
        if (SceneObject* found = child.FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

// An object is within itself, so SetParent also refuses an object as its own parent.
bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string SceneObject::Path() const {
    return parent && parent->parent ? parent->Path() + '/' + name : name;
}

void SceneObject::SetParent(SceneObject& newParent, Keep keep) {
    if (&newParent == parent) return;
    if (newParent.IsWithin(*this)) throw std::logic_error(Path() + " cannot go inside itself");
    // World values are read before the move, while the old ancestors still define them.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    const Vector2 size = frame ? frame->Size() : Vector2(0);

    // What was doomed with its old parent stays so.
    if (doomed) engine.lifecycle.Doom(*this);
    // Detach finds the object through the old parent, so the parent pointer may change only
    // afterwards.
    newParent.children.push_back(Detach());
    parent = &newParent;
    InvalidateWorld();
    if (frame) frame->Refresh();
    if (keep == Keep::WorldPlace) {
        if (frame) frame->SetSize(size);
        SetPosition(position);
        // Setting an equal rotation would needlessly discard the remembered Euler angles.
        if (rotation != Rotation()) SetRotation(rotation);
        const Vector3 parentScale = newParent.WorldScale();
        // World scale 2 under a parent of scale 4 becomes local scale 0.5. If the parent has a
        // zero on one axis there is nothing to divide by, and the local scale stays as it was.
        if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
    }
    if (newParent.doomed) MarkDoomed();
    newParent.Notify(&Component::OnChildrenChanged);
    RefreshActivity();
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                            siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    index = std::clamp(index, 0, parent->ChildCount() - 1);
    if (index == SiblingIndex()) return;
    // The index counts places in the list without this object: moving A to 2 in A B C D leaves B C
    // D, and inserting there gives B C A D.
    std::unique_ptr<SceneObject> self = Detach();
    parent->children.insert(parent->children.begin() + index, std::move(self));
    parent->Notify(&Component::OnChildrenChanged);
}

// The caller must keep the result, or the object is deleted. The emptied slot is erased before the
// handlers run, so they never meet a null child, and the parent pointer still names the old
// parent.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto slot = parent->children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*slot);
    parent->children.erase(slot);
    parent->Notify(&Component::OnChildrenChanged);
    return self;
}

void SceneObject::SetActive(bool value) {
    if (active == value) return;
    active = value;
    if (parent) parent->Notify(&Component::OnChildrenChanged);
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // The whole subtree switches before any handler runs, so none sees it half done.
    std::vector<Component*> affected;
    PropagateActivity(affected);
    // Each affected component is created or has its routines stopped before the first SyncRunning.
    for (Component* component : affected) {
        component->Object().activeInHierarchy ? component->Create() : component->StopAllRoutines();
    }
    // In the order they were made, not of the tree: listeners of one event then hear it in the
    // order in which a scene wired them.
    std::ranges::sort(affected, {}, &Component::madeAt);
    for (Component* component : affected) component->SyncRunning();
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    const bool value = active && !building && (!parent || parent->activeInHierarchy);
    // Stops where nothing changes: under a child switched off by itself, the subtree stays
    // inactive. The new value is stored before descending because the children read it from their
    // parent.
    if (std::exchange(activeInHierarchy, value) == value) return;
    for (const auto& component : components) affected.push_back(component.get());
    for (SceneObject& child : Children()) child.PropagateActivity(affected);
}

void SceneObject::Destroy() {
    // Descendants are marked too but not queued, since they go with this object; destroying one of
    // them later does nothing.
    if (doomed) return;
    MarkDoomed();
    engine.lifecycle.Doom(*this);
}

void SceneObject::DestroyChildren() {
    for (SceneObject& child : Children()) child.Destroy();
}

void SceneObject::MarkDoomed() {
    doomed = true;
    for (SceneObject& child : Children()) child.MarkDoomed();
}

void SceneObject::Free() {
    // The parent's components are notified while the object is still alive. Nothing may touch it
    // after this line.
    Detach().reset();
}

void SceneObject::KeepAcrossScenes() {
    SetParent(engine.scenes.PersistentRoot());
}

SceneObject& SceneObject::TakeAdopter() {
    if (!adopter) throw std::logic_error("Components are made by SceneObject::Add");
    // Emptied on use, so one Add serves exactly one component, and constructing another without
    // Add throws.
    return *std::exchange(adopter, nullptr);
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
    // Listed before Create, so the component can already be found on its object from there.
    Component& added = *components.emplace_back(std::move(component));
    added.Create();
    added.SyncRunning();
    return added;
}

void SceneObject::ThrowMissingComponent() const {
    throw std::logic_error("A component is missing on " + Path());
}

std::vector<Component*> SceneObject::AllComponents() const {
    std::vector<Component*> found;
    CollectComponents(found);
    return found;
}

void SceneObject::CollectComponents(std::vector<Component*>& found) const {
    for (const auto& component : components) found.push_back(component.get());
    for (const SceneObject& child : Children()) child.CollectComponents(found);
}

void SceneObject::Notify(void (Component::*callback)()) {
    // Goes by index because a callback may add components and move the vector's storage; those
    // added are called as well.
    for (std::size_t i = 0; i < components.size(); ++i) (*components[i].*callback)();
}

}  // namespace brinvale
