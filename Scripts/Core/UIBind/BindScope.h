#pragma once

#include "Platform/Scene/SceneObject.h"
#include "Scripts/Core/UIBind/UIDataSet.h"

namespace Tamberlis::inline UIBind {

class BaseUIBindArray;
class BaseUIBindGroup;
class UIBindRoot;

/// Where a node of a layout is bound: to the screen's view model, to a list item's, or to a group's.
struct BindScope {
    static BindScope OnRoot(UIBindRoot& root);
    static BindScope OnArray(UIBindRoot& root, BaseUIBindArray& array, int index);
    static BindScope OnGroup(UIBindRoot& root, BaseUIBindGroup& group, int arrayIndex);

    /// Binds the object and all below it, parents first, active or not. It leaves list templates alone, and hands
    /// fragments, groups and list items over to their own scopes.
    void Walk(SceneObject& start) const;

    UIBindRoot& Root;
    Ref<UIDataSet> DataSet;
    BaseUIBindArray* Array = nullptr;
    BaseUIBindGroup* Group = nullptr;
    int Index = 0;

private:
    void Visit(SceneObject& object, bool isStart) const;
};

/// A sub-view with a view model of its own, as the walk sees it.
class IFragment {
public:
    virtual ~IFragment() = default;
    virtual void Load() = 0;
    virtual void Unload() = 0;
    virtual Ref<UIDataSet> GetDataSet() const = 0;
};

/// A fragment that the enclosing view model holds as a reference.
class INestedFragment : public virtual IFragment {
public:
    virtual void Init(const BindScope& scope) = 0;
};

} // namespace Tamberlis::inline UIBind
