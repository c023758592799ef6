/*
 * Builds the scope for a screen, a list item or a group, and walks a layout in that scope, calling
 * Init on what it finds. Each object is handled before its children, while a nested fragment or
 * another group takes over its whole subtree through its own Init. The start object is exempt from
 * the template and fragment checks, so a walk may begin on either.
 */
#include "Scripts/Core/UIBind/BindScope.h"

#include "Scripts/Core/UIBind/BaseUINode.h"
#include "Scripts/Core/UIBind/Containers.h"
#include "Scripts/Core/UIBind/UIBindRoot.h"

namespace Tamberlis::inline UIBind {

BindScope BindScope::OnRoot(UIBindRoot& root) {
    return {.Root = root, .DataSet = root.DataSet};
}

BindScope BindScope::OnArray(UIBindRoot& root, BaseUIBindArray& array, int index) {
    return {.Root = root, .DataSet = array.GetContainer(index), .Array = &array, .Index = index};
}

BindScope BindScope::OnGroup(UIBindRoot& root, BaseUIBindGroup& group, int arrayIndex) {
    return {.Root = root, .DataSet = group.GetContainer(arrayIndex), .Group = &group, .Index = arrayIndex};
}

void BindScope::Walk(SceneObject& start) const {
    Visit(start, true);
}

void BindScope::Visit(SceneObject& object, bool isStart) const {
    if (!isStart && object.FindComponent<UIBindArrayTemplate>()) return;
    if (auto* fragment = object.FindComponent<INestedFragment>(); fragment && !isStart) {
        fragment->Load();
        return fragment->Init(*this);
    }
    // A scope made by OnGroup passes its own group by; otherwise a walk begun on that group's
    // object would call the group's Init over and over.
    if (auto* group = object.FindComponent<BaseUIBindGroup>(); group && group != Group) return group->Init(*this);
    if (auto* array = object.FindComponent<BaseUIBindArray>()) array->Init(*this);
    for (BaseUINode* node : object.GetComponents<BaseUINode>()) node->Init(*this);

    // A binding may reorder the children.
    List<SceneObject*> children;
    for (const auto& child : object.Children()) children.push_back(child.get());
    for (SceneObject* child : children) Visit(*child, false);
}

} // namespace Tamberlis::inline UIBind
