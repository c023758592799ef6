#pragma once

#include "Scripts/Expressions/LiteExpression.h"

namespace Tamberlis::Expressions {

/// The operand types that each family of operators accepts. A table is an interface with a method "F" for each
/// signature; its own are tried before those of the tables that it extends.
struct ParseSignatures {
    ParseSignatures();
    static const ParseSignatures& Tables();

    Type ILogicalSignatures, IArithmeticSignatures, IRelationalSignatures, IEqualitySignatures, IAddSignatures,
        ISubtractSignatures, INegationSignatures, INotSignatures;
};

/// The operands as the table's best signature takes them; unchanged when there is none.
List<Node> PrepareOperandArguments(Type table, List<Node> operands);
void CheckAndPromoteOperands(Type table, Node& left, Node& right);
inline void CheckAndPromoteOperand(Type table, Node& operand) {
    operand = PrepareOperandArguments(table, {operand})[0];
}

} // namespace Tamberlis::Expressions
