#pragma once

#include <functional>

#include "Scripts/Expressions/Host/HostType.h"

namespace Tamberlis::Expressions {

enum class ExpressionType {
    Empty = -1,
    Add = 0,
    And = 2,
    AndAlso = 3,
    ArrayIndex = 5,
    Call = 6,
    Conditional = 8,
    Constant = 9,
    Convert = 10,
    ConvertChecked = 11,
    Divide = 12,
    Equal = 13,
    ExclusiveOr = 14,
    GreaterThan = 15,
    GreaterThanOrEqual = 16,
    LessThan = 20,
    LessThanOrEqual = 21,
    MemberAccess = 23,
    Modulo = 25,
    Multiply = 26,
    Negate = 28,
    Not = 34,
    NotEqual = 35,
    Or = 36,
    OrElse = 37,
    Subtract = 42,
    Index = 55
};

struct LiteExpression;
using Node = Ref<const LiteExpression>;

/// A node of a parsed expression. It never changes, and may be shared between trees and within one.
/// A factory that refuses the types of its operands throws InvalidOperation.
struct LiteExpression {
    using Getter = std::function<Object()>;

    Expressions::ExpressionType ExpressionType;
    /// The static type; absent for the empty node and a constant of no value.
    Expressions::Type Type = nullptr;
    /// The left or only operand, the instance of a member, or the test of a conditional.
    Node Left;
    Node Right;
    /// Arguments, indexes, or the two branches of a conditional.
    List<Node> Extra;
    /// The constant, or the Ref<const MemberInfo> to read or call.
    Object Value;
    /// How deeply evaluating it nests, a shared node counting each time that it is used.
    int Depth = 1;
    /// The number of nodes below it and itself, a shared node counting each time that it is used.
    int Size = 1;

    /// Any kind of two operands.
    static Node Binary(Expressions::ExpressionType kind, Node left, Node right);
    static Node Negate(Node operand);
    static Node Not(Node operand);
    static Node Empty();
    static Node Constant(Object value);
    static Node Convert(Node operand, Expressions::Type target);
    static Node ConvertChecked(Node operand, Expressions::Type target);
    /// A branch without a type matches any other.
    static Node Condition(Node test, Node ifTrue, Node ifFalse);
    static Node ArrayAccess(Node array, List<Node> indexes);

    // A static member has no instance.
    static Node Property(Node instance, MemberInfo property);
    static Node Field(Node instance, MemberInfo field) { return Property(std::move(instance), std::move(field)); }
    static Node Property(Node instance, MemberInfo indexer, List<Node> arguments);
    static Node Call(Node instance, MemberInfo method, List<Node> arguments);
    /// A value that is read anew at every evaluation.
    static Node Property(Getter getter, Expressions::Type declared);
};

struct ParserConstants {
    /// The parser knows the null literal by this node's identity.
    static const Node& NullLiteralExpression();
    /// They cannot be names, though the grammar does not use them.
    static List<std::string> ReservedKeywords() { return {"as", "is", "new", "typeof"}; }
};

} // namespace Tamberlis::Expressions
