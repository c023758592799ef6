/*
 * Builds, moves, copies and takes apart the tree of scene objects. An object is owned by the list
 * that Siblings returns, so moves and destruction go through Detach, which hands that ownership
 * over. Changes of place or activity end in RefreshActive, which settles the flags of the whole
 * subtree before it tells a component. Destruction has two stages: DestroyNow runs the hooks and
 * empties the handles, while Scene::Bury holds the memory until the frame ends.
 */
#include "Platform/Scene/SceneObject.h"

#include <algorithm>

#include "Platform/Base/Console.h"
#include "Platform/Scene/Fields.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tasks/FrameLoop.h"

namespace Tamberlis {

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> object(new SceneObject());
    object->name = std::move(name);
    object->parent = parent;
    object->transform = &object->AddComponent<Transform>();
    SceneObject& placed = *object->Siblings().emplace_back(std::move(object));
    // A new object begins with active false, so below an active parent this counts as a change and
    // reaches its components.
    placed.RefreshActive();
    return placed;
}

void SceneObject::SetActive(bool value) {
    activeSelf = value;
    RefreshActive();
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    // A destroyed object is in no list any more, so Detach would not find it.
    if (newParent == parent || dying) return;
    if (newParent && newParent->IsWithin(*this)) throw InvalidOperation("An object cannot be put below itself.");
    // World values depend on the old parents, so they are read before the move.
    const Vector3 position = transform->Position();
    const Quaternion rotation = transform->Rotation();
    const Vector3 scale = transform->WorldScale();
    const Vector2 size = transform->Size();

    auto self = Detach();
    parent = newParent;
    Siblings().push_back(std::move(self));
    transform->Invalidate();
    if (worldPositionStays) {
        transform->SetWorldScale(scale);
        transform->Fit(Axis::Horizontal, size.x);
        transform->Fit(Axis::Vertical, size.y);
        transform->SetRotation(rotation);
        transform->SetPosition(position);
    }
    RefreshActive();
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // Both -1 and an index too large become the last. Of four siblings that is 3, and once Detach
    // has left three, inserting at 3 appends.
    if (!siblings.HasIndex(index)) index = siblings.Count() - 1;
    if (!dying && siblings[index].get() != this) siblings.Insert(index, Detach());
}

Handle<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        // Children may share a name: for "a/b", a first "a" without a "b" is passed over for the
        // next "a". Inactive children are found as well.
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child.get();
        if (auto found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> (*make)()) {
    // The owner is set only after make returns, so a component's constructor cannot use it.
    Component& component = *components.emplace_back(make());
    component.owner = this;
    component.makeAnother = make;
    component.Relayout();
    component.Refresh();
    return component;
}

// The copy is built as a root and moved when complete, so an object can be cloned below itself
// without its children growing during the walk. The kept flag is not copied.
SceneObject& SceneObject::Clone(SceneObject* newParent) const {
    CopyMap copies;
    SceneObject& copy = CloneStructure(nullptr, copies);
    copy.CopyFields(*this, copies);
    copy.SetParent(newParent, false);
    copy.SetActive(activeSelf);
    return copy;
}

SceneObject& SceneObject::CloneStructure(SceneObject* copyOfParent, CopyMap& copies) const {
    SceneObject& copy = Create(name, copyOfParent);
    // The root of the copy sleeps until every field is set.
    copy.SetActive(copyOfParent && activeSelf);
    copy.touch = touch;
    copy.reach = reach;
    // The map has to be complete before CopyFields starts, since a field may refer to an object
    // that comes later in the tree.
    copies[this] = &copy;
    for (const auto& component : components) {
        Component& twin = component.get() == transform ? *copy.transform : copy.AddComponent(component->makeAnother);
        twin.enabled = component->enabled;
        copies[component.get()] = &twin;
    }
    for (const auto& child : children) child->CloneStructure(&copy, copies);
    return copy;
}

// Pairs the two trees by index, which relies on CloneStructure having made components and children
// in the original's order.
void SceneObject::CopyFields(const SceneObject& original, const CopyMap& copies) {
    for (int index = 0; index < components.Count(); ++index) {
        Fields::Of(*components[index]).CopyFrom(Fields::Of(*original.components[index]), copies);
    }
    for (int index = 0; index < ChildCount(); ++index) Child(index).CopyFields(original.Child(index), copies);
}

void SceneObject::Destroy() {
    Scene::QueueDestroy(*this);
}

void SceneObject::DestroyAfter(double seconds) {
    FrameLoop::AddTimer(seconds, TimeKind::Game, {}, [self = Handle(this)] {
        if (self) self->Destroy();
    });
}

void SceneObject::DestroyNow() {
    if (std::exchange(dying, true)) return;
    // With dying set, this turns the whole subtree inactive before the first OnDestroy runs.
    RefreshActive();
    Expire();
    Scene::Bury(Detach());
    // Cleared only after Detach, which finds the sibling list through the parent.
    parent = nullptr;
}

void SceneObject::Describe(Fields& fields) {
    fields.Add("name", name).Add("active", activeSelf).Add("reach", reach);
    fields.Add("touch", touch, {"auto", "true", "false"});
}

List<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return parent ? parent->children : Scene::MutableRoots();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    transform->Relayout();
    // The search compares pointers, so it must come before the move, which leaves an empty entry
    // behind.
    const int index = SiblingIndex();
    auto self = std::move(Siblings()[index]);
    Siblings().RemoveAt(index);
    return self;
}

void SceneObject::RefreshActive() {
    // Every flag is settled before any hook runs, and a hook may change them again.
    List<Component*> affected;
    MarkActive(affected);
    if (!affected.empty()) Scene::MarkLayoutChanged();
    // A hook may destroy objects of this list; the plain pointers stay valid because Bury keeps
    // the memory until EndFrame.
    for (Component* component : affected) component->Refresh();
}

void SceneObject::MarkActive(List<Component*>& affected) {
    const bool now = activeSelf && !dying && (!parent || parent->active);
    // Children depend on this flag alone, so where it stays the same nothing below can change.
    if (std::exchange(active, now) == now) return;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->MarkActive(affected);
}

void SceneObject::Expire() {
    for (int index = 0; index < components.Count(); ++index) Console::Guard([&] { components[index]->OnDestroy(); });
    for (int index = 0; index < ChildCount(); ++index) {
        // Marking the child makes its own DestroyNow do nothing from here on; it is freed along
        // with its parent.
        if (!std::exchange(Child(index).dying, true)) Child(index).Expire();
    }
    // Handles to this object still work while the hooks below it run, and empty only afterwards.
    for (const auto& component : components) component->EndLife();
    EndLife();
}

} // namespace Tamberlis
