#include "Scripts/Expressions/Host/Conversion.h"
#include "Scripts/Expressions/Interpreter.h"
#include "Scripts/Expressions/Operators.h"

namespace Tamberlis::Expressions {
namespace {

using Kind = ExpressionType;

bool IsTrue(const Node& node) {
    return Interpreter::Run(node).As<bool>();
}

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

Object RunNot(const LiteExpression& node) {
    const Object operand = Interpreter::Run(node.Left);
    return !operand.HasValue() && HostTypes::IsNullable(node.Type) ? Object() : Object(!operand.As<bool>());
}

Object RunBinary(const LiteExpression& node) {
    const Object left = Interpreter::Run(node.Left);
    const Object right = Interpreter::Run(node.Right);
    switch (node.ExpressionType) {
        case Kind::Equal: return AreEqual(node.Left->Type, left, right);
        case Kind::NotEqual: return !AreEqual(node.Left->Type, left, right);
        case Kind::GreaterThan:
        case Kind::GreaterThanOrEqual:
        case Kind::LessThan:
        case Kind::LessThanOrEqual: return Relate(node.ExpressionType, node.Left->Type, left, right);
        default: return Calculate(node.ExpressionType, node.Left->Type, left, right);
    }
}

} // namespace

Object Interpreter::Run(const Node& node) {
    switch (node->ExpressionType) {
        case Kind::Empty:
        case Kind::Constant: return node->Value;
        case Kind::AndAlso: return IsTrue(node->Left) && IsTrue(node->Right);
        case Kind::OrElse: return IsTrue(node->Left) || IsTrue(node->Right);
        case Kind::Conditional: return Run(node->Extra[IsTrue(node->Left) ? 0 : 1]);
        case Kind::Not: return RunNot(*node);
        case Kind::Negate: return Negated(node->Left->Type, Run(node->Left));
        case Kind::Convert:
        case Kind::ConvertChecked: return Cast(Run(node->Left), node->Type);
        case Kind::MemberAccess:
        case Kind::Index:
        case Kind::Call: return RunMember(*node);
        case Kind::ArrayIndex: return RunArrayIndex(*node);
        default: return RunBinary(*node);
    }
}

} // namespace Tamberlis::Expressions
