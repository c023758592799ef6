#pragma once

#include <string>

#include "Scripts/Core/UIBind/BaseUINode.h"
#include "Scripts/Core/UIBind/UIBindRoot.h"
#include "Scripts/Expressions/LiteExpression.h"

namespace Tamberlis::inline UIBind {

/// Computes one member of its view model from the others, whenever one of its `identifiers` changes:
///
///     <UIBindExpression resultBindDataName="IsEmpty" expression="Count == 0" identifiers="Count"/>
class UIBindExpression : public BaseUINode {
public:
    void Describe(Fields& fields) override;
    void Init(const BindScope& scope) override;
    void UnInit() override;

    /// The static type of the result, once it is bound.
    Expressions::Type BindDataType() const { return compiledExpression->Type; }

private:
    void OnDestroy() override { UnInit(); }
    void OnValueChange(DataSet& dataSet);

    std::string resultBindDataName;
    std::string expression;
    List<std::string> identifiers;

    Expressions::Node compiledExpression;
    Handle<UIBindRoot> root;
    List<Ref<IDataCell<>>> dataCells;
    /// Keeps a result that is also an input from feeding back.
    bool writing = false;
};

} // namespace Tamberlis::inline UIBind
