#pragma once

#include <string>
#include <typeindex>

#include "Platform/Assets/Asset.h"
#include "Scripts/Core/UIBind/BaseUINode.h"

namespace Tamberlis::inline UIBind {

/// A node that stores something of the layout in its scope's view model, under a name.
class BaseUIReference : public BaseUINode {
public:
    void Describe(Fields& fields) override { fields.Add("refName", refName); }
    void Init(const BindScope& scope) override { scope.DataSet->SetRef(refName, GetRefObject()); }
    void UnInit() override {}

    const std::string& RefName() const { return refName; }
    virtual Object GetRefObject() const = 0;
    /// The type of what it holds; for a list, that of the items.
    virtual std::type_index BindDataType() const = 0;

protected:
    std::string refName;
};

/// The base of a node that stores a constant in the same way.
class BaseUIConstant : public BaseUIReference {
public:
    void Describe(Fields& fields) override { fields.Add("constName", refName); }
};

/// Holds one component. Where the layout names none, it is the one on its own object that the reference can take.
class UIReferenceComponent : public BaseUIReference {
public:
    void Describe(Fields& fields) override;
    void Init(const BindScope& scope) override;

    Object GetRefObject() const override { return component; }
    std::type_index BindDataType() const override;

private:
    Handle<Component> component;
};

/// The type that all items that are not none have, or else the general one.
std::type_index CommonType(const List<Object>& items, std::type_index general);

class UIReferenceComponents : public BaseUIReference {
public:
    void Describe(Fields& fields) override;

    Object GetRefObject() const override { return Items(); }
    std::type_index BindDataType() const override { return CommonType(Items(), typeid(Component)); }

private:
    List<Object> Items() const { return {components.begin(), components.end()}; }

    List<Handle<Component>> components;
};

class UIReferenceAssets : public BaseUIReference {
public:
    void Describe(Fields& fields) override;

    Object GetRefObject() const override { return Items(); }
    std::type_index BindDataType() const override { return CommonType(Items(), typeid(Asset)); }

private:
    List<Object> Items() const { return {assets.begin(), assets.end()}; }

    List<Ref<Asset>> assets;
};

} // namespace Tamberlis::inline UIBind
