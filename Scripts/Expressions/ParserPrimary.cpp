/*
 * Parses operands: literals, names, parentheses, casts, and the chains of members, calls and
 * indexes behind them. ParsePrimaryStart reads the first piece, and ParsePrimary wraps it in a
 * further node for each ".", "?." or "[" that follows. A call is resolved after its arguments are
 * parsed, since their types choose the overload. A cast takes two methods: ParseParentheses notes
 * in castStart where its content begins, and ParseTypeKeyword returns a CastTarget when a type's
 * name at that place is followed by the closing parenthesis.
 */
#include "Scripts/Expressions/Errors.h"
#include "Scripts/Expressions/Parser.h"
#include "Scripts/Expressions/Promotion.h"
#include "Scripts/Expressions/TypeUtils.h"

namespace Tamberlis::Expressions {
namespace {

/// The value of a type's name before ")", by which parentheses know that they are a cast.
struct CastTarget {
    Type Target;
};

// There must be as many indexes as the array's Rank, and each must promote to int: a byte is
// widened, an Int64 is refused.
Node ArrayElement(const Node& array, List<Node> indexes, int position) {
    if (indexes.Count() != array->Type->Rank) throw ParseException(ErrorMessages::IncorrectNumberOfIndexes, position);
    for (Node& index : indexes) {
        index = PromoteExpression(index, HostTypes::Of<int>(), true);
        if (!index) throw ParseException(ErrorMessages::InvalidIndex, position);
    }
    return LiteExpression::ArrayAccess(array, indexes);
}

} // namespace

Node Parser::ParsePrimary() {
    const int start = token.pos;
    for (Node node = ParsePrimaryStart();; node = Bounded(node)) {
        const int position = token.pos;
        // ParseMemberAccess reads a call together with the member's name, so a parenthesis met
        // here follows something that cannot be called, as in (a)(b).
        if (token.id == TokenId::OpenParen)
            throw CreateParseException(start, ErrorMessages::InvalidMethodCall, "Not Allowed");
        if (Accept(TokenId::Dot))
            node = ParseMemberAccess(node->Type, node);
        else if (Accept(TokenId::QuestionDot))
            node = ParseOptionalMember(node);
        else if (Accept(TokenId::OpenBracket))
            node = ParseElementAccess(node, position);
        else
            return node;
    }
}

Node Parser::ParsePrimaryStart() {
    // The end of the text is no error here: an empty expression parses to an Empty node.
    if (token.id == TokenId::End) return LiteExpression::Empty();
    if (token.id == TokenId::Identifier) return ParseIdentifier();
    if (Accept(TokenId::OpenParen)) return ParseParentheses();
    // Relies on the order of TokenId: apart from the ids handled above, those up to RealLiteral
    // must be literals.
    if (token.id > TokenId::RealLiteral) throw ParseException(ErrorMessages::ExpressionExpected, token.pos);
    const Node literal = LiteExpression::Constant(LiteralValue(token));
    Advance();
    return literal;
}

Node Parser::ParseIdentifier() {
    const Node value = arguments.TryGetIdentifier(token.text);
    // A value hides a type of the same name. The type is then not looked up, and so not noted as
    // used.
    const Type type = value ? nullptr : arguments.TryGetKnownType(token.text);
    if (!value && !type) throw UnknownIdentifierException(token.text, token.pos);
    const int position = Advance().pos;
    return value ? value : ParseTypeKeyword(type, position);
}

Node Parser::ParseTypeKeyword(Type type, int position) {
    // Directly after a type's name, "?" forms the nullable type and does not start a conditional.
    if (token.id == TokenId::Question) {
        if (!type->IsValueType || TypeUtils::IsNullableType(type)) {
            throw CreateParseException(position, ErrorMessages::TypeHasNoNullableForm, TypeUtils::GetTypeName(type));
        }
        type = HostTypes::Nullable(type);
        Advance();
    }
    // Anywhere else, a type's name before ")" is misplaced, as before any other token but ".".
    if (token.id == TokenId::CloseParen && position == castStart) return LiteExpression::Constant(CastTarget{type});
    Expect(TokenId::Dot, ErrorMessages::DotOrOpenParenExpected);
    return ParseMemberAccess(type, nullptr);
}

Node Parser::ParseParentheses() {
    // Nested parentheses overwrite this, but by then the token at the outer start has been read.
    castStart = token.pos;
    // A CastTarget comes back from here unwrapped: the token behind it is ")", at which each
    // method on the way up returns its node as it is.
    const Node inner = ParseSegment();
    Expect(TokenId::CloseParen, ErrorMessages::CloseParenOrOperatorExpected);
    // A cast takes all that follows it: (int)a + b converts the sum.
    const auto cast = inner->Value.TryAs<CastTarget>();
    return cast ? LiteExpression::Convert(ParseSegment(), cast->Target) : inner;
}

// Without an instance, the member is reached through a type's name and must be static. A null
// type, as an untyped null has, finds nothing and ends in the same errors as an unknown member.
Node Parser::ParseMemberAccess(Type type, const Node& instance) {
    Require(TokenId::Identifier, ErrorMessages::IdentifierExpected);
    const Token member = Advance();
    // The condition serves as the offset, 0 or 1: "@class" becomes "class", while a lone "@" is
    // kept.
    const std::string name = member.text.substr(member.text.size() > 1 && member.text.starts_with('@'));
    const std::string typeName = TypeUtils::GetTypeName(type);

    if (Accept(TokenId::OpenParen)) {
        const auto given = Accept(TokenId::CloseParen)
                               ? List<Node>()
                               : ParseList(TokenId::CloseParen, ErrorMessages::CloseParenOrCommaExpected);
        const auto method = type ? members.FindMethods(type, name, !instance, given) : std::nullopt;
        if (!method) throw NoApplicableMethodException(name, typeName, member.pos);
        return LiteExpression::Call(instance, method->MethodBase, method->PromotedParameters);
    }
    const auto property = type ? members.FindPropertyOrField(type, name, !instance) : std::nullopt;
    if (!property) throw CreateParseException(member.pos, ErrorMessages::UnknownPropertyOrField, name, typeName);
    return LiteExpression::Property(instance, *property);
}

// a?.b becomes a == null ? null : a.b, with the node of a in both places. The branches need a
// common type, so a member of type int is refused: null does not convert to int, nor int to null.
// ParsePrimary applies whatever follows to the finished conditional.
Node Parser::ParseOptionalMember(const Node& instance) {
    const Node& null = ParserConstants::NullLiteralExpression();
    const Node member = ParseMemberAccess(instance->Type, instance);
    return GenerateConditional(LiteExpression::Binary(ExpressionType::Equal, instance, null), null, member, token.pos);
}

Node Parser::ParseElementAccess(const Node& instance, int position) {
    const List<Node> indexes = ParseList(TokenId::CloseBracket, ErrorMessages::CloseBracketOrCommaExpected);
    // A type with an ElementType is indexed as an array, by its Rank; others need an indexer that
    // fits.
    if (instance->Type && instance->Type->ElementType) return ArrayElement(instance, indexes, position);
    const auto indexer = instance->Type ? MemberLookup::FindIndexer(instance->Type, indexes) : std::nullopt;
    if (!indexer)
        throw CreateParseException(position, ErrorMessages::NoApplicableIndexer,
                                   TypeUtils::GetTypeName(instance->Type));
    return LiteExpression::Property(instance, indexer->MethodBase, indexer->PromotedParameters);
}

// Reads at least one item, so "[]" is refused for want of an expression. ParseMemberAccess handles
// a call without arguments before it comes here.
List<Node> Parser::ParseList(TokenId closing, const char* complaint) {
    List<Node> items;
    do items.push_back(ParseSegment());
    while (Accept(TokenId::Comma));
    Expect(closing, complaint);
    return items;
}

} // namespace Tamberlis::Expressions
