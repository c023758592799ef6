#include "Scripts/Expressions/LiteExpression.h"

#include <algorithm>

#include "Scripts/Expressions/TypeUtils.h"

namespace Tamberlis::Expressions {
namespace {

using Kind = ExpressionType;

Node Make(LiteExpression node) {
    List<Node> children = node.Extra;
    children.insert(children.end(), {node.Left, node.Right});
    for (const Node& child : children) {
        if (!child) continue;
        node.Depth = std::max(node.Depth, child->Depth + 1);
        node.Size += child->Size;
    }
    return New<const LiteExpression>(std::move(node));
}

Node MakeMember(Kind kind, Node instance, MemberInfo member, List<Node> arguments) {
    const Type type = member.ResultType;
    return Make(
        {kind, type, std::move(instance), nullptr, std::move(arguments), New<const MemberInfo>(std::move(member))});
}

void Require(bool accepted) {
    if (!accepted) throw InvalidOperation("");
}

/// Operators compute on 8- and 16-bit integers as on an Int32.
Type Widened(Type type) {
    const bool narrow = type && !type->IsEnum() && type->Code >= TypeCode::SByte && type->Code <= TypeCode::UInt16;
    return narrow ? HostTypes::Of<int>() : type;
}

Type ResultOf(Kind kind, Type left, Type right) {
    switch (kind) {
        case Kind::And:
        case Kind::Or:
        case Kind::ExclusiveOr: Require(left == right && TypeUtils::IsIntegerOrBool(left)); [[fallthrough]];
        case Kind::Add:
        case Kind::Subtract:
        case Kind::Multiply:
        case Kind::Divide:
        case Kind::Modulo: return Widened(left);
        case Kind::AndAlso:
        case Kind::OrElse: Require(left == HostTypes::Of<bool>()); [[fallthrough]];
        default: return HostTypes::Of<bool>();
    }
}

} // namespace

Node LiteExpression::Binary(Kind kind, Node left, Node right) {
    return Make({kind, ResultOf(kind, left->Type, right->Type), left, right});
}

Node LiteExpression::Negate(Node operand) {
    return Make({Kind::Negate, Widened(operand->Type), operand});
}

Node LiteExpression::Not(Node operand) {
    Require(TypeUtils::KindOf(operand->Type) == TypeCode::Boolean);
    return Make({Kind::Not, operand->Type, operand});
}

Node LiteExpression::Empty() {
    return Make({Kind::Empty});
}

Node LiteExpression::Constant(Object value) {
    return Make({.ExpressionType = Kind::Constant, .Type = HostTypes::OfValue(value), .Value = value});
}

Node LiteExpression::Convert(Node operand, Expressions::Type target) {
    return Make({Kind::Convert, target, std::move(operand)});
}

Node LiteExpression::ConvertChecked(Node operand, Expressions::Type target) {
    return Make({Kind::ConvertChecked, target, std::move(operand)});
}

Node LiteExpression::Condition(Node test, Node ifTrue, Node ifFalse) {
    Require(test->Type == HostTypes::Of<bool>() && (ifTrue->Type == ifFalse->Type || !ifTrue->Type || !ifFalse->Type));
    return Make({Kind::Conditional, ifTrue->Type ? ifTrue->Type : ifFalse->Type, test, nullptr, {ifTrue, ifFalse}});
}

Node LiteExpression::ArrayAccess(Node array, List<Node> indexes) {
    return Make({Kind::ArrayIndex, array->Type->ElementType, array, nullptr, std::move(indexes)});
}

Node LiteExpression::Property(Node instance, MemberInfo property) {
    return MakeMember(Kind::MemberAccess, std::move(instance), std::move(property), {});
}

Node LiteExpression::Property(Node instance, MemberInfo indexer, List<Node> arguments) {
    return MakeMember(Kind::Index, std::move(instance), std::move(indexer), std::move(arguments));
}

Node LiteExpression::Call(Node instance, MemberInfo method, List<Node> arguments) {
    return MakeMember(Kind::Call, std::move(instance), std::move(method), std::move(arguments));
}

Node LiteExpression::Property(Getter getter, Expressions::Type declared) {
    const auto read = [getter = std::move(getter)](const Object&, const List<Object>&) { return getter(); };
    return Property(nullptr, {.IsStatic = true, .ResultType = declared, .Invoke = read});
}

const Node& ParserConstants::NullLiteralExpression() {
    static const Node literal = New<const LiteExpression>(LiteExpression{Kind::Constant});
    return literal;
}

} // namespace Tamberlis::Expressions
