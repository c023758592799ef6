/*
 * Resolves a container's named member to a list or a nested data set; a group binds the nodes
 * below it at once, a list binds item by item through InitBindData.
 */
#include "Scripts/Core/UIBind/Containers.h"

namespace Tamberlis::inline UIBind {

void BaseUIBindContainer::Init(const BindScope& scope) {
    // Set first, because the group's Init dereferences it while walking its nodes.
    root = scope.Root;
    Init(*scope.DataSet);
}

void BaseUIBindArray::Init(UIDataSet& container) {
    Data = container.Get<Ref<IUIBindArrayData>>(bindDataName);
    Data->BindUIArray(*this);
}

void BaseUIBindArray::InitBindData(SceneObject& item, int index) {
    BindScope::OnArray(*root, *this, index).Walk(item);
}

void BaseUIBindArray::SetAside(SceneObject& item) {
    if (!item.FindComponent<UIBindArrayTemplate>()) item.AddComponent<UIBindArrayTemplate>();
    item.SetActive(false);
}

void BaseUIBindGroup::Init(UIDataSet& container) {
    DataSet = container.Get<Ref<UIDataSet>>(bindDataName);
    BindScope::OnGroup(*root, *this, 0).Walk(Owner());
}

} // namespace Tamberlis::inline UIBind
