#pragma once

#include <optional>
#include <string>

#include "Platform/Scene/Fields.h"
#include "Scripts/Core/UIBind/BindScope.h"
#include "Scripts/Core/UIBind/UIBindRoot.h"

namespace Tamberlis::inline UIBind {

/// Marks a list's template, its clones and its fixed items, which only their own list binds.
class UIBindArrayTemplate : public Component {};

/// A component that shows one member of its scope's view model, and binds the nodes below it to that member.
class BaseUIBindContainer : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("bindDataName", bindDataName); }

    void Init(const BindScope& scope);
    /// The view model that a node inside it binds to.
    virtual Ref<UIDataSet> GetContainer(int arrayIndex) const = 0;
    const std::string& BindDataName() const { return bindDataName; }

protected:
    virtual void Init(UIDataSet& container) = 0;

    std::string bindDataName;
    Handle<UIBindRoot> root;
};

/// The container of a bound list. Items appear with the list's next notice of its length, not at binding.
class BaseUIBindArray : public BaseUIBindContainer {
public:
    using BaseUIBindContainer::Init;

    Ref<UIDataSet> GetContainer(int arrayIndex) const override { return Data->Item(arrayIndex); }
    /// The one length that it can show, if it is fixed.
    virtual std::optional<int> FixedLength() const { return std::nullopt; }

    // The list calls these after it has changed.
    virtual void AdjustArrayLength(int length) = 0;
    virtual void InsertAt(int index) = 0;
    virtual void RemoveAt(int index) = 0;

    Ref<IUIBindArrayData> Data;

protected:
    void Init(UIDataSet& container) override;
    void InitBindData(SceneObject& item, int index);
    /// Hides a template or a fixed item, and marks it if its layout did not.
    static void SetAside(SceneObject& item);
};

/// The container of a nested view model. It keeps the one it found at binding.
class BaseUIBindGroup : public BaseUIBindContainer {
public:
    using BaseUIBindContainer::Init;

    Ref<UIDataSet> GetContainer(int) const override { return DataSet; }

    Ref<UIDataSet> DataSet;

protected:
    void Init(UIDataSet& container) override;
};

class UIBindGroup : public BaseUIBindGroup {};

} // namespace Tamberlis::inline UIBind
