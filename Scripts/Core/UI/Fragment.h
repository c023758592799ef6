#pragma once

#include <string>
#include <typeindex>

#include "Platform/Scene/Fields.h"
#include "Scripts/Core/UI/BasePanel.h"

namespace Tamberlis::inline UI {

template <class T = void>
class Fragment;

/// A sub-view with a view model of its own. Inside a layout, the enclosing view model holds it under refName.
template <>
class Fragment<> : public BasePanel, public INestedFragment {
public:
    void Describe(Fields& fields) override { fields.Add("refName", refName); }
    void Init(const BindScope& scope) override { scope.DataSet->SetRef(refName, Handle(this)); }
    std::type_index BindDataType() const { return typeid(*this); }

private:
    std::string refName;
};

template <class T>
class Fragment : public WithDataSet<Fragment<>, T> {};

} // namespace Tamberlis::inline UI
