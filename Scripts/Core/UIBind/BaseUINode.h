#pragma once

#include "Platform/Scene/Fields.h"
#include "Scripts/Core/UIBind/BindScope.h"

namespace Tamberlis::inline UIBind {

/// A component that ties its widget to a view model, or to its screen.
class BaseUINode : public Component {
public:
    /// Called by the walk; again for the items of a fixed list, and when a fragment is loaded anew.
    virtual void Init(const BindScope& scope) = 0;
    virtual void UnInit() = 0;
    /// The list item that holds it has moved.
    virtual void OnArrayIndexChange(int /*newIndex*/) {}

    void InitOnRoot(UIBindRoot& root) { Init(BindScope::OnRoot(root)); }
    void InitOnArray(UIBindRoot& root, BaseUIBindArray& array, int index) {
        Init(BindScope::OnArray(root, array, index));
    }
    void InitOnGroup(UIBindRoot& root, BaseUIBindGroup& group, int index) {
        Init(BindScope::OnGroup(root, group, index));
    }
};

} // namespace Tamberlis::inline UIBind
