/*
 * Walks the scene hierarchy upwards for ancestors and downwards for children, and finds or makes a
 * named child. The child and descendant queries that return Objects start an empty list and hand
 * it to the appending overload, while the borrowed list receives raw pointers instead of handles.
 */
#include "Scripts/Core/Extensions/SceneObjectEx.h"

namespace Tamberlis::inline Extend {

SceneObjectEx::Objects SceneObjectEx::GetParents(Placed child, bool includeSelf) {
    Objects parents;
    // A root without includeSelf gives an empty list.
    for (SceneObject* level = includeSelf ? &*child : child->Parent(); level; level = level->Parent())
        parents.push_back(level);
    return parents;
}

SceneObjectEx::Objects SceneObjectEx::GetChildren(Placed parent) {
    Objects children;
    GetChildren(parent, children);
    return children;
}

void SceneObjectEx::GetChildren(Placed parent, Objects& list) {
    for (const auto& child : parent->Children()) list.push_back(child.get());
}

TempList<SceneObject*> SceneObjectEx::GetChildrenNonAlloc(Placed parent) {
    TempList<SceneObject*> children;
    for (const auto& child : parent->Children()) children.List->push_back(child.get());
    return children;
}

SceneObjectEx::Objects SceneObjectEx::GetAllChildren(Placed parent) {
    Objects descendants;
    GetAllChildren(parent, descendants);
    return descendants;
}

// With children A and B, where A has a child C, the list receives A, C, B.
void SceneObjectEx::GetAllChildren(Placed parent, Objects& list) {
    for (const auto& child : parent->Children()) {
        list.push_back(child.get());
        GetAllChildren(*child, list);
    }
}

SceneObject& SceneObjectEx::GetOrCreateChild(Placed parent, const std::string& name) {
    if (const auto found = FindChild(parent, name)) return *found;
    SceneObject& child = SceneObject::Create(name);
    // This keeps the new object's place in the world, so it does not snap to the parent's origin.
    AddChild(parent, child);
    return child;
}

} // namespace Tamberlis::inline Extend
