/*
 * Parses the operators of an expression into a typed tree, and holds the parser's token handling
 * and limits. Control goes down from ParseSegment through the conditional and the eight binary
 * levels to the unary operators and ParsePrimary, which comes back to ParseSegment for what stands
 * in brackets. The methods share one token of lookahead: each starts at its first unread token and
 * leaves the one after its own text. Types are settled on the way up, as operands are promoted
 * when their node is built.
 */
#include "Scripts/Expressions/Parser.h"

#include <algorithm>
#include <utility>

#include "Scripts/Expressions/Errors.h"
#include "Scripts/Expressions/ParseSignatures.h"
#include "Scripts/Expressions/Promotion.h"
#include "Scripts/Expressions/TypeUtils.h"

namespace Tamberlis::Expressions {
namespace {

// Limits the depth of a tree and also the recursion of the parser, as either can grow without the
// other: 1 + 1 + 1 deepens the tree in a loop, while (((1))) recurses without adding nodes.
constexpr int DeepestTree = 200;
constexpr int LargestTree = 100'000;
constexpr auto TooComplex = "Expression is nested too deeply";

struct BinaryOperator {
    /// From the loosest, 0.
    int Level;
    TokenId Token;
    ExpressionType Kind;
    Type ParseSignatures::* Signatures;
};

// Must equal the level of the comparisons in the table below. UnaryLevel must be one above the
// table's highest level, since ParseBinary climbs to it one level at a time.
constexpr int ComparisonLevel = 5;
constexpr int UnaryLevel = 8;

// Each token stands here once, because FindOperator stops at the first match. The signatures of |
// ^ & are those of bool, the same as for || and &&.
constexpr BinaryOperator BinaryOperators[] = {
    {0, TokenId::DoubleBar, ExpressionType::OrElse, &ParseSignatures::ILogicalSignatures},
    {1, TokenId::DoubleAmphersand, ExpressionType::AndAlso, &ParseSignatures::ILogicalSignatures},
    {2, TokenId::Bar, ExpressionType::Or, &ParseSignatures::ILogicalSignatures},
    {3, TokenId::Caret, ExpressionType::ExclusiveOr, &ParseSignatures::ILogicalSignatures},
    {4, TokenId::Amphersand, ExpressionType::And, &ParseSignatures::ILogicalSignatures},
    {5, TokenId::DoubleEqual, ExpressionType::Equal, &ParseSignatures::IEqualitySignatures},
    {5, TokenId::ExclamationEqual, ExpressionType::NotEqual, &ParseSignatures::IEqualitySignatures},
    {5, TokenId::LessThan, ExpressionType::LessThan, &ParseSignatures::IRelationalSignatures},
    {5, TokenId::GreaterThan, ExpressionType::GreaterThan, &ParseSignatures::IRelationalSignatures},
    {5, TokenId::LessThanEqual, ExpressionType::LessThanOrEqual, &ParseSignatures::IRelationalSignatures},
    {5, TokenId::GreaterThanEqual, ExpressionType::GreaterThanOrEqual, &ParseSignatures::IRelationalSignatures},
    {6, TokenId::Plus, ExpressionType::Add, &ParseSignatures::IAddSignatures},
    {6, TokenId::Minus, ExpressionType::Subtract, &ParseSignatures::ISubtractSignatures},
    {7, TokenId::Asterisk, ExpressionType::Multiply, &ParseSignatures::IArithmeticSignatures},
    {7, TokenId::Slash, ExpressionType::Divide, &ParseSignatures::IArithmeticSignatures},
    {7, TokenId::Percent, ExpressionType::Modulo, &ParseSignatures::IArithmeticSignatures},
};

// Null also for an operator of another level: that ends the loop in ParseBinary and leaves the
// token to the caller whose level it is.
const BinaryOperator* FindOperator(int level, TokenId token) {
    const auto* found = std::ranges::find(BinaryOperators, token, &BinaryOperator::Token);
    return found != std::end(BinaryOperators) && found->Level == level ? found : nullptr;
}

/// Makes the operand nullable when the other one is of its nullable form.
void Lift(Node& operand, const Node& other) {
    if (TypeUtils::IsNullableType(other->Type) && TypeUtils::GetNonNullableType(other->Type) == operand->Type) {
        operand = LiteExpression::ConvertChecked(operand, other->Type);
    }
}

Node Combine(const BinaryOperator& operation, Node left, Node right) {
    // Lifting comes before promotion, so that an int? and an int meet as two int?. Once one side
    // is lifted the types are equal, and the other call does nothing.
    if (operation.Level == ComparisonLevel) {
        Lift(left, right);
        Lift(right, left);
    }
    CheckAndPromoteOperands(ParseSignatures::Tables().*operation.Signatures, left, right);
    return LiteExpression::Binary(operation.Kind, left, right);
}

std::string BranchName(const Node& branch) {
    return branch->Type ? branch->Type->Name : "null";
}

} // namespace

// The tokenizer must be initialised before the first token is read from it, so the order in which
// the two members are declared matters.
Parser::Parser(ParserArguments& arguments)
    : arguments(arguments),
      members(arguments.Settings.CaseInsensitive),
      tokenizer(arguments.ExpressionText),
      token(tokenizer.NextToken()) {}

Node Parser::Parse(ParserArguments& arguments) {
    Parser parser(arguments);
    const Node tree = parser.ParseSegment();
    // A segment stops at the first token that it cannot use; without this check, the rest of a
    // text such as "1 2" would be ignored.
    parser.Require(TokenId::End, ErrorMessages::SyntaxError);
    const Type wanted = arguments.ExpressionReturnType;
    return wanted && wanted != tree->Type ? LiteExpression::ConvertChecked(tree, wanted) : tree;
}

Token Parser::Advance() {
    // Returns the token that was current; by then the member already holds the next one.
    return std::exchange(token, tokenizer.NextToken());
}

bool Parser::Accept(TokenId id) {
    return token.id == id && (Advance(), true);
}

void Parser::Require(TokenId id, const char* complaint) const {
    if (token.id != id) throw ParseException(complaint, token.pos);
}

void Parser::Expect(TokenId id, const char* complaint) {
    Require(id, complaint);
    Advance();
}

Node Parser::Bounded(Node node) const {
    if (node->Depth > DeepestTree || node->Size > LargestTree) throw ParseException(TooComplex, token.pos);
    return node;
}

// Counts before it descends, so that the limit holds while no node exists yet. The outermost
// segment counts as 1, so 199 nested parentheses pass and the 200th is refused. A throw leaves the
// count raised, which does not matter because it ends the parse.
Node Parser::Nested(Node (Parser::*parse)()) {
    if (++nesting > DeepestTree) throw ParseException(TooComplex, token.pos);
    const Node node = Bounded((this->*parse)());
    --nesting;
    return node;
}

// An InvalidOperation from building a node carries no place in the text. The innermost segment
// turns it into a ParseException at the current token and keeps the original as its cause.
Node Parser::ParseSegment() {
    try {
        return Nested(&Parser::ParseConditional);
    } catch (const InvalidOperation&) {
        throw ParseException(ErrorMessages::InvalidOperation, token.pos, std::current_exception());
    }
}

Node Parser::ParseConditional() {
    const int position = token.pos;
    const Node left = ParseBinary(0);
    if (Accept(TokenId::QuestionQuestion)) {
        const Node isNull =
            LiteExpression::Binary(ExpressionType::Equal, left, ParserConstants::NullLiteralExpression());
        return GenerateConditional(isNull, ParseSegment(), left, position);
    }
    if (!Accept(TokenId::Question)) return left;
    const Node ifTrue = ParseSegment();
    Expect(TokenId::Colon, ErrorMessages::ColonExpected);
    return GenerateConditional(left, ifTrue, ParseSegment(), position);
}

// The right operand is read one level higher, which groups operators to the left: for 8 - 3 - 2,
// level 6 reads 8, then 3 at level 7, combines them, and loops to take 2 from that 5. Each turn is
// Bounded, because a long chain deepens the tree without any recursion that Nested would count.
Node Parser::ParseBinary(int level) {
    if (level == UnaryLevel) return ParseUnary();
    Node left = ParseBinary(level + 1);
    while (const BinaryOperator* operation = FindOperator(level, token.id)) {
        Advance();
        left = Bounded(Combine(*operation, left, ParseBinary(level + 1)));
    }
    return left;
}

Node Parser::ParseUnary() {
    if (token.id != TokenId::Exclamation && token.id != TokenId::Minus && token.id != TokenId::Plus)
        return ParsePrimary();
    const Token sign = Advance();
    // A member access behind such a literal applies to the signed number, while in -x.Y the minus
    // applies to x.Y. Real literals take the path below.
    if (sign.id != TokenId::Exclamation && token.id == TokenId::IntegerLiteral) {
        // As part of the literal, so that -2147483648 is an Int32.
        token = {token.id, sign.text + token.text, sign.pos};
        return ParsePrimary();
    }
    // Through Nested, since a run such as !!!x recurses without passing through a segment.
    const Node operand = Nested(&Parser::ParseUnary);
    if (sign.id == TokenId::Plus) return operand;
    return sign.id == TokenId::Minus ? LiteExpression::Negate(operand) : LiteExpression::Not(operand);
}

Node Parser::GenerateConditional(const Node& test, Node ifTrue, Node ifFalse, int position) {
    if (test->Type != HostTypes::Of<bool>()) throw ParseException(ErrorMessages::FirstExprMustBeBool, position);
    if (ifTrue->Type == ifFalse->Type) return LiteExpression::Condition(test, ifTrue, ifFalse);

    // Exactly one branch must convert to the type of the other. Of an Int32 and a Double, the
    // Int32 converts and the result is a Double. A branch without a type, such as null, can
    // convert to a string, but nothing converts to it.
    const Node trueAsFalse = PromoteExpression(ifTrue, ifFalse->Type, true);
    const Node falseAsTrue = PromoteExpression(ifFalse, ifTrue->Type, true);
    // The negations turn the nodes into booleans: they are equal when both branches convert or
    // neither does.
    if (!trueAsFalse == !falseAsTrue) {
        throw CreateParseException(
            position, trueAsFalse ? ErrorMessages::BothTypesConvertToOther : ErrorMessages::NeitherTypeConvertsToOther,
            BranchName(ifTrue), BranchName(ifFalse));
    }
    return LiteExpression::Condition(test, trueAsFalse ? trueAsFalse : ifTrue, falseAsTrue ? falseAsTrue : ifFalse);
}

} // namespace Tamberlis::Expressions
