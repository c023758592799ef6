#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "Platform/Base/List.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Transform.h"

namespace Tamberlis {

/// From the objects and components of an original to those of its copy.
using CopyMap = std::unordered_map<const Tracked*, Tracked*>;

/// Whether the hit test finds an object.
enum class Touch {
    /// When it has a pointer handler or a filled box.
    Auto,
    Always,
    /// Neither it nor anything below it.
    Never
};

/// A named node of the scene, with ordered children and components. It belongs to its parent, or as a root to the
/// scene; others keep a Handle. Later siblings are drawn in front of earlier ones.
class SceneObject : public Tracked {
public:
    /// A new active object, the last child of the parent or the last root.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject(const SceneObject&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    Transform& GetTransform() const { return *transform; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return active; }
    void SetActive(bool value);

    /// Null for a root.
    SceneObject* Parent() const { return parent; }
    /// Makes it the last child of the parent, or a root. Throws InvalidOperation for a parent that lies below it.
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    const List<std::unique_ptr<SceneObject>>& Children() const { return children; }
    int ChildCount() const { return children.Count(); }
    SceneObject& Child(int index) const { return *children[index]; }
    int SiblingIndex() const;
    /// A position beyond the siblings means the last.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    /// A child by name, or a descendant by a path of names with slashes.
    Handle<SceneObject> Find(std::string_view path) const;
    /// Whether it is that object or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;

    /// In the order of attachment; the transform is the first.
    const List<std::unique_ptr<Component>>& Components() const { return components; }
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(&Make<T>));
    }
    Component& AddComponent(std::unique_ptr<Component> (*make)());
    template <class T>
    static std::unique_ptr<Component> Make() {
        return std::make_unique<T>();
    }

    /// The first component that is a T, which may be an interface; null when there is none.
    template <class T>
    T* FindComponent() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    Handle<T> GetComponent() const {
        return FindComponent<T>();
    }
    template <class T>
    List<T*> GetComponents() const {
        List<T*> all;
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        return all;
    }
    /// The nearest T on it or an ancestor.
    template <class T>
    T* FindInParents() const {
        T* found = FindComponent<T>();
        return found || !parent ? found : parent->FindInParents<T>();
    }
    /// Every T on it and below it, depth first.
    template <class T>
    List<T*> GetComponentsInChildren(bool includeInactive = false) const {
        List<T*> all = GetComponents<T>();
        for (const auto& child : children) {
            if (!includeInactive && !child->activeSelf) continue;
            for (T* found : child->GetComponentsInChildren<T>(includeInactive)) all.push_back(found);
        }
        return all;
    }

    /// A deep copy with the same local values, as the last child of the parent or as a root. It copies the fields that
    /// the components describe; references into the original then point into the copy.
    SceneObject& Clone(SceneObject* newParent = nullptr) const;

    /// Destroys it and all below it at the end of the frame.
    void Destroy();
    void DestroyAfter(double seconds);
    /// Its handles are empty at once; plain references stay usable until the frame ends.
    void DestroyNow();
    /// Lets a root object outlive Scene::Unload.
    void KeepAcrossScenes() { kept = true; }

    Touch GetTouch() const { return touch; }
    void SetTouch(Touch value) { touch = value; }
    /// How far beyond its rectangle it can be hit.
    float Reach() const { return reach; }

    void Describe(Fields& fields);

private:
    friend class Scene;

    SceneObject() = default;
    List<std::unique_ptr<SceneObject>>& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    SceneObject& CloneStructure(SceneObject* copyOfParent, CopyMap& copies) const;
    void CopyFields(const SceneObject& original, const CopyMap& copies);
    void RefreshActive();
    void MarkActive(List<Component*>& affected);
    void Expire();

    std::string name;
    SceneObject* parent = nullptr;
    Transform* transform = nullptr;
    List<std::unique_ptr<SceneObject>> children;
    List<std::unique_ptr<Component>> components;
    Touch touch = Touch::Auto;
    float reach = 0;
    bool activeSelf = true;
    bool active = false;
    bool kept = false;
    bool dying = false;
};

template <class T>
Handle<T> Component::GetComponent() const {
    return Owner().GetComponent<T>();
}

} // namespace Tamberlis
