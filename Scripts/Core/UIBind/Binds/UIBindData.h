#pragma once

#include <string>

#include "Scripts/Core/Reflection/SerializableType.h"
#include "Scripts/Core/UIBind/BaseUIBindData.h"

namespace Tamberlis::inline UIBind {

/// A bind node whose value type, component type and function are all named by the layout.
class UIBindData : public BaseUIBindData<> {
public:
    void Describe(Fields& fields) override;
    std::type_index BindDataType() const override;

private:
    /// Throws ArgumentNull for a name that resolves to nothing.
    Ref<IDataCell<>> CreateCell(const BindScope& scope) override;

    SerializableType Type;
    SerializableType ComponentType;
    std::string BindFuncName;
};

} // namespace Tamberlis::inline UIBind
