#pragma once

#include "Scripts/Expressions/Overloads.h"
#include "Scripts/Expressions/ParserSettings.h"
#include "Scripts/Expressions/Tokenizer.h"

namespace Tamberlis::Expressions {

/// Turns a text into a typed tree, by recursive descent; throws ParseException.
///
///     segment  = or ["?" segment ":" segment | "??" segment]
///     or       = the binary levels || && | ^ & comparison additive multiplicative, each left to right
///     unary    = ("!" | "-" | "+") unary | primary
///     primary  = (literal | name | "(" segment ")" | "(" type ")" segment) {"." member | "?." member | "[" list "]"}
class Parser {
public:
    static Node Parse(ParserArguments& arguments);

private:
    explicit Parser(ParserArguments& arguments);

    // Tokens
    Token Advance();
    bool Accept(TokenId id);
    void Require(TokenId id, const char* complaint) const;
    void Expect(TokenId id, const char* complaint);
    /// Refuses a tree that would overflow the stack or take for ever to evaluate.
    Node Bounded(Node node) const;
    Node Nested(Node (Parser::*parse)());

    // Operators, in Parser.cpp
    Node ParseSegment();
    Node ParseConditional();
    Node ParseBinary(int level);
    Node ParseUnary();
    static Node GenerateConditional(const Node& test, Node ifTrue, Node ifFalse, int position);

    // Operands, in ParserPrimary.cpp
    Node ParsePrimary();
    Node ParsePrimaryStart();
    Node ParseIdentifier();
    Node ParseTypeKeyword(Type type, int position);
    Node ParseParentheses();
    Node ParseMemberAccess(Type type, const Node& instance);
    Node ParseOptionalMember(const Node& instance);
    Node ParseElementAccess(const Node& instance, int position);
    List<Node> ParseList(TokenId closing, const char* complaint);

    ParserArguments& arguments;
    MemberLookup members;
    Tokenizer tokenizer;
    Token token;
    int nesting = 0;
    /// Where the text inside the latest opening parenthesis starts: a type's name there, alone, is a cast.
    int castStart = -1;
};

} // namespace Tamberlis::Expressions
