/*
 * Compiles the expression once at binding, then runs it for each change that a cell on one of the
 * identifiers delivers, and stores the result in the data set that sent it.
 */
#include "Scripts/Core/UIBind/Binds/UIBindExpression.h"

#include <utility>

#include "Scripts/Core/UIBind/DataSetNames.h"

namespace Tamberlis::inline UIBind {

void UIBindExpression::Describe(Fields& fields) {
    fields.Add("resultBindDataName", resultBindDataName).Add("expression", expression).Add("identifiers", identifiers);
}

void UIBindExpression::Init(const BindScope& scope) {
    UnInit();
    root = scope.Root;
    // Compiled before any cell exists, because each delivery runs it.
    compiledExpression = InterpreterOver(*scope.DataSet).Parse(expression);
    const auto deliver = [node = Handle(this)](UIDataCell<>& cell, const Object&) {
        if (node) node->OnValueChange(*cell.DataSet);
    };
    for (const std::string& key : identifiers)
        dataCells.push_back(root->CreateCell(Owner(), deliver, *scope.DataSet, key));
}

void UIBindExpression::UnInit() {
    // The list is emptied first, so a second UnInit finds nothing to destroy.
    for (const auto& cell : std::exchange(dataCells, {})) {
        if (root) root->DestroyCell(cell);
    }
}

void UIBindExpression::OnValueChange(DataSet& dataSet) {
    // If storing the result leads back here, the nested call ends at once.
    if (std::exchange(writing, true)) return;
    try {
        dataSet.Set(resultBindDataName, Expressions::Interpreter::Run(compiledExpression));
    } catch (const std::exception&) {
        writing = false;
        throw;
    }
    writing = false;
}

} // namespace Tamberlis::inline UIBind
