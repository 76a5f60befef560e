#pragma once

#include "engine/core/component.h"
#include "engine/core/rect_transform.h"
#include "engine/maths/maths.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brinvale {

/// A named node of the scene tree: a place in space, components and children. Siblings are drawn
/// in order, the last on top.
class SceneObject final : public Tracked {
public:
    /// Fills a new object with its children, components and wiring: a template, or a whole scene.
    using Builder = std::function<void(SceneObject&)>;
    enum class Keep { WorldPlace, LocalPlace };

    /// The children, for a range-based for. Do not add or move any meanwhile.
    class ChildRange {
    public:
        using List = std::vector<std::unique_ptr<SceneObject>>;
        struct Iterator {
            SceneObject& operator*() const { return **at; }
            void operator++() { ++at; }
            bool operator==(const Iterator&) const = default;
            List::const_iterator at;
        };

        explicit ChildRange(const List& list) : list(list) {}
        Iterator begin() const { return {list.begin()}; }
        Iterator end() const { return {list.end()}; }

    private:
        const List& list;
    };

    SceneObject(Engine& engine, SceneObject* parent, std::string name);
    ~SceneObject();

    Engine& GetEngine() const { return engine; }

    std::string name;
    /// From 0 to 31; a new child takes its parent's.
    int layer = 0;
    void SetLayerOfAll(int value);

    // Tree

    SceneObject& AddChild(std::string name);
    /// An interface element.
    SceneObject& AddChild(std::string name, const Placement& placement);
    /// Adds a child whose components are created together, once `build` has returned.
    SceneObject& Build(std::string name, const Builder& build);

    /// A scene is the parent of its top-level objects.
    SceneObject* Parent() const { return parent; }
    ChildRange Children() const { return ChildRange(children); }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    SceneObject* FindChild(std::string_view childName) const;
    /// Depth first, inactive ones included.
    SceneObject* FindDescendant(std::string_view descendantName) const;
    bool IsWithin(const SceneObject& ancestor) const;
    /// "FishingMode/Canvas/Start"
    std::string Path() const;

    void SetParent(SceneObject& newParent, Keep keep = Keep::WorldPlace);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }

    // Life

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// Creates, enables and disables components inside the call.
    void SetActive(bool value);
    /// Takes effect at a safe point of the frame, so a handler may destroy its own object.
    void Destroy();
    void DestroyChildren();
    bool IsDoomed() const { return doomed; }
    /// Moves the object out of its scene, to live until it is destroyed.
    void KeepAcrossScenes();

    // Components

    /// `object.Add<WaterSplash>({.splash = splash, .waves = waves})`
    template <class T>
    T& Add(typename T::Config config) {
        return Emplace<T>(std::move(config));
    }
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return Emplace<T>(std::forward<Args>(args)...);
    }

    /// `T` may also be an interface that components implement.
    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// Throws when there is none.
    template <class T>
    T& Get() const {
        T* match = Find<T>();
        if (!match) ThrowMissingComponent();
        return *match;
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* FindInParents() const {
        T* match = Find<T>();
        return match || !parent ? match : parent->FindInParents<T>();
    }
    /// On this object or, depth first, a descendant.
    template <class T>
    T* FindInChildren() const {
        if (T* match = Find<T>()) return match;
        for (const auto& child : children) {
            if (T* match = child->FindInChildren<T>()) return match;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Place

    bool HasFrame() const { return frame != nullptr; }
    /// The object's rectangle. The first call makes it an interface element.
    RectTransform& Frame();
    const RectTransform& Frame() const { return *frame; }

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    /// Reads back exactly what was set, so one axis can be changed without the others drifting.
    Vector3 LocalEulerAngles() const;
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 value);
    void SetLocalRotation(Quaternion value);
    void SetLocalEulerAngles(Vector3 degrees);
    void SetLocalScale(Vector3 value);
    void SetLocalScale(float value) { SetLocalScale(Vector3(value)); }

    Vector3 Position() const { return WorldMatrix()[3]; }
    Quaternion Rotation() const;
    Vector3 WorldScale() const;
    void SetPosition(Vector3 value);
    void SetRotation(Quaternion value);

    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    /// Along and about its own axes.
    void Translate(Vector3 offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(Vector3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }
    void LookAt(Vector3 point) { SetRotation(LookRotation(point - Position())); }

    const Matrix4& WorldMatrix() const;
    Vector3 TransformPoint(Vector3 local) const { return WorldMatrix() * Vector4(local, 1); }
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    friend class Component;
    friend class Lifecycle;
    friend class RectTransform;

    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        adopter = this;
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// How a component under construction learns its object without every constructor passing it
    /// on.
    static SceneObject& TakeAdopter();
    Component& Adopt(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissingComponent() const;

    std::vector<Component*> AllComponents() const;
    void CollectComponents(std::vector<Component*>& found) const;
    void Notify(void (Component::*callback)());
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void MarkDoomed();
    std::unique_ptr<SceneObject> Detach();
    void Free();

    void StoreLocalPosition(Vector3 value);
    void InvalidateWorld();

    static inline SceneObject* adopter = nullptr;

    Engine& engine;
    SceneObject* parent;
    std::unique_ptr<RectTransform> frame;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool activeInHierarchy;
    bool building = false;
    bool doomed = false;

    Vector3 localPosition{0};
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1};
    Vector3 eulerAngles{0};
    bool eulerAnglesKnown = true;
    mutable Matrix4 world{1};
    mutable bool worldKnown = false;
};

}  // namespace brinvale
