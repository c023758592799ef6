/*
 * Builds the nodes of expression trees. Each factory that has a rule for its operands checks it
 * and works out the static type, then hands the node to Make, which derives depth and size from
 * the children and attaches Release as the deleter. Members of all sorts go through MakeMember,
 * which keeps the member's description in the node's value. Since children exist before their
 * parent and nodes do not change afterwards, the totals stay right.
 */
#include "Scripts/Expressions/LiteExpression.h"

#include <algorithm>

#include "Scripts/Expressions/TypeUtils.h"

namespace Tamberlis::Expressions {
namespace {

using Kind = ExpressionType;

/// Frees a tree without a nested call for each level, so that a long chain cannot exhaust the stack. What other trees
/// still share is left to them.
void Release(const LiteExpression* node) {
    std::vector<Node> orphans;
    const auto adopt = [&orphans](const LiteExpression& parent) {
        // The node is about to be freed, so taking its children changes nothing that can be seen.
        auto& owner = const_cast<LiteExpression&>(parent);
        for (Node* child : {&owner.Left, &owner.Right}) {
            // A count of 1 means that this parent is the sole holder; a child with other holders
            // stays in place and merely loses one when the parent is deleted.
            if (child->use_count() == 1) orphans.push_back(std::move(*child));
        }
        for (Node& child : owner.Extra) {
            if (child.use_count() == 1) orphans.push_back(std::move(child));
        }
    };
    adopt(*node);
    delete node;
    while (!orphans.empty()) {
        const Node last = std::move(orphans.back());
        orphans.pop_back();
        // The children held by this node alone move to the list before it goes out of scope. Its
        // own deleter then finds none of them left to free, and the nesting does not grow with the
        // depth of the tree.
        adopt(*last);
    }
}

// For a + b + c with plain constants, a + b gets depth max(1 + 0, 1 + 1) = 2 and size 3. Adding c
// keeps depth 2 and gives size 5, whereas a + (b + c) has depth 3.
Node Make(LiteExpression node) {
    const auto count = [&node](const Node& child, int levels) {
        if (!child) return;
        node.Depth = std::max(node.Depth, child->Depth + levels);
        node.Size += child->Size;
    };
    // The evaluator walks the left operands of an operator chain in a loop, so that link adds no level.
    count(node.Left, node.Right ? 0 : 1);
    count(node.Right, 1);
    for (const Node& child : node.Extra) count(child, 1);
    // Allocated as a non-const object, which is what permits Release to cast the const away and
    // move the children out.
    return Node(std::shared_ptr<const LiteExpression>(new LiteExpression(std::move(node)), Release));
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
    // Relies on SByte, Byte, Int16 and UInt16 being neighbours in TypeCode; Char stands before
    // them and stays as it is. Enumerations are excluded by hand because they carry the code of
    // their integer: one over Byte would otherwise turn into Int32.
    const bool narrow = type && !type->IsEnum() && type->Code >= TypeCode::SByte && type->Code <= TypeCode::UInt16;
    return narrow ? HostTypes::Of<int>() : type;
}

// The groups fall through from check to result: And on two Byte operands passes the check and
// gives Int32, on two Boolean operands Boolean. Arithmetic takes the type of the left operand, so
// both sides should have been brought to one type before. The relations and equalities end in the
// default.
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
    // The branches need the identical type unless one has none: c ? null : 5 is an Int32, and with
    // two branches of no value the result has no type either.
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
    // Wrapped as a static member without a name, so that evaluating the node calls the getter; the
    // tree stores the function, not a value.
    const auto read = [getter = std::move(getter)](const Object&, const List<Object>&) { return getter(); };
    return Property(nullptr, {.IsStatic = true, .ResultType = declared, .Invoke = read});
}

const Node& ParserConstants::NullLiteralExpression() {
    // Created once and shared by all trees. A call of Constant with no value makes a node of equal
    // content but another address, which does not count as the null literal.
    static const Node literal = New<const LiteExpression>(LiteExpression{Kind::Constant});
    return literal;
}

} // namespace Tamberlis::Expressions
