/*
 * Evaluates a tree of expression nodes to a single value. Interpreter::Run chooses by the node's
 * kind: leaves give their stored value, and the other kinds go to a helper that calls Run again
 * for its operands. Kinds without a case of their own are taken as binary operators, which
 * RunBinary and Apply work through. The nodes are only read, and values pass between the steps as
 * return values.
 */
#include "Scripts/Expressions/Host/Conversion.h"
#include "Scripts/Expressions/Interpreter.h"
#include "Scripts/Expressions/Operators.h"

namespace Tamberlis::Expressions {
namespace {

using Kind = ExpressionType;

bool IsTrue(const Node& node) {
    return Interpreter::Run(node).As<bool>();
}

// The instance is run first, then the arguments from left to right, and only then is a missing
// instance reported, so a failure in an argument comes before NullReference. A node without a Left
// is invoked with an empty instance.
Object RunMember(const LiteExpression& node) {
    const Object instance = node.Left ? Interpreter::Run(node.Left) : Object();
    List<Object> arguments;
    for (const Node& argument : node.Extra) arguments.push_back(Interpreter::Run(argument));
    // A nullable without a value still has its members.
    if (node.Left && !instance.HasValue() && !HostTypes::IsNullable(node.Left->Type)) throw NullReference();
    return node.Value.As<Ref<const MemberInfo>>()->Invoke(instance, arguments);
}

Object RunArrayIndex(const LiteExpression& node) {
    const auto array = Interpreter::Run(node.Left).As<Ref<HostArray>>();
    List<int> indexes;
    for (const Node& index : node.Extra) indexes.push_back(Interpreter::Run(index).As<int>());
    return array->At(indexes);
}

// An operand without a value gives a result without a value if the node's type is nullable.
Object RunNot(const LiteExpression& node) {
    const Object operand = Interpreter::Run(node.Left);
    return !operand.HasValue() && HostTypes::IsNullable(node.Type) ? Object() : Object(!operand.As<bool>());
}

/// One operator, given the value of its left operand.
Object Apply(const LiteExpression& node, const Object& left) {
    // For these two operators the right operand runs only when the left one has not settled the
    // result, so it must not be run before this point.
    if (node.ExpressionType == Kind::AndAlso) return left.As<bool>() && IsTrue(node.Right);
    if (node.ExpressionType == Kind::OrElse) return left.As<bool>() || IsTrue(node.Right);
    const Object right = Interpreter::Run(node.Right);
    switch (node.ExpressionType) {
        case Kind::Equal: return AreEqual(node.Left->Type, left, right);
        case Kind::NotEqual: return !AreEqual(node.Left->Type, left, right);
        case Kind::GreaterThan:
        case Kind::GreaterThanOrEqual:
        case Kind::LessThan:
        case Kind::LessThanOrEqual: return Relate(node.ExpressionType, node.Left->Type, node.Right->Type, left, right);
        default: return Calculate(node.ExpressionType, node.Left->Type, left, right);
    }
}

/// A chain such as a + b - c is walked down its left operands in a loop rather than by nested calls, so that however
/// long it is, only its other operands nest.
Object RunBinary(const LiteExpression& node) {
    // For a + b - c the chain holds the minus, then the plus. The loop stops at a, which has no
    // Right; the reverse pass then applies + b and after it - c. This relies on Right being set
    // for binary nodes only.
    List<const LiteExpression*> chain{&node};
    while (chain.back()->Left->Right) chain.push_back(chain.back()->Left.get());
    Object value = Interpreter::Run(chain.back()->Left);
    for (auto link = chain.rbegin(); link != chain.rend(); ++link) value = Apply(**link, value);
    return value;
}

} // namespace

Object Interpreter::Run(const Node& node) {
    switch (node->ExpressionType) {
        case Kind::Empty:
        case Kind::Constant: return node->Value;
        // Extra[0] is the branch for true and Extra[1] the one for false; the other branch is not
        // run.
        case Kind::Conditional: return Run(node->Extra[IsTrue(node->Left) ? 0 : 1]);
        case Kind::Not: return RunNot(*node);
        case Kind::Negate: return Negated(node->Left->Type, Run(node->Left));
        case Kind::Convert:
        case Kind::ConvertChecked: return Cast(Run(node->Left), node->Type);
        case Kind::MemberAccess:
        case Kind::Index:
        case Kind::Call: return RunMember(*node);
        case Kind::ArrayIndex: return RunArrayIndex(*node);
        // A new kind with a single operand needs a case above, because RunBinary reads both Left
        // and Right.
        default: return RunBinary(*node);
    }
}

} // namespace Tamberlis::Expressions
