#pragma once

#include <string>
#include <string_view>

#include "Platform/Base/Object.h"

namespace Tamberlis::Expressions {

enum class TokenId {
    Unknown,
    End,
    Identifier,
    CharLiteral,
    StringLiteral,
    IntegerLiteral,
    RealLiteral,
    Exclamation,
    Percent,
    OpenParen,
    CloseParen,
    Asterisk,
    Plus,
    Comma,
    Minus,
    Dot,
    QuestionDot,
    QuestionQuestion,
    Slash,
    Colon,
    LessThan,
    GreaterThan,
    Question,
    OpenBracket,
    CloseBracket,
    ExclamationEqual,
    Amphersand,
    DoubleAmphersand,
    LessThanEqual,
    DoubleEqual,
    GreaterThanEqual,
    Bar,
    DoubleBar,
    Equal,
    Caret
};

struct Token {
    TokenId id = TokenId::Unknown;
    /// As written, with quotes and suffixes.
    std::string text;
    int pos = 0;
};

/// A letter, a digit or "_".
bool IsWordCharacter(char16_t character);

/// Cuts a text into tokens, one at a time. Malformed text throws ParseException.
class Tokenizer {
public:
    explicit Tokenizer(std::string_view text);

    /// After the last token it gives End again and again.
    Token NextToken();

private:
    char16_t Peek(int ahead = 0) const;
    bool Take(std::u16string_view anyOf);
    void SkipWhile(bool (*belongs)(char16_t));
    TokenId Scan();
    TokenId ScanNumber();
    TokenId ScanQuoted();
    TokenId ScanOperator();

    std::u16string text;
    int position = 0;
};

/// The value of a literal token, whose text may begin with a sign that the parser has folded into it.
Object LiteralValue(const Token& token);

} // namespace Tamberlis::Expressions
