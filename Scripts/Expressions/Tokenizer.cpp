/*
 * Turns expression text into tokens by moving one position forward through a UTF-16 copy.
 * NextToken skips spaces, notes the start and lets Scan choose a scanner by the first character;
 * the token is then cut from the start to wherever the scanner left the position. The scanners
 * share Peek, Take and SkipWhile, which rely on Peek giving a zero character past the end, so no
 * loop needs its own bounds check.
 */
#include "Scripts/Expressions/Tokenizer.h"

#include <locale>
#include <utility>

#include "Platform/Base/Text.h"
#include "Scripts/Expressions/Errors.h"

namespace Tamberlis::Expressions {
namespace {

using enum TokenId;

/// The longer spellings come first.
constexpr std::pair<std::u16string_view, TokenId> Operators[] = {{u"!=", ExclamationEqual},
                                                                 {u"&&", DoubleAmphersand},
                                                                 {u"||", DoubleBar},
                                                                 {u"<=", LessThanEqual},
                                                                 {u">=", GreaterThanEqual},
                                                                 {u"==", DoubleEqual},
                                                                 {u"??", QuestionQuestion},
                                                                 {u"?.", QuestionDot},
                                                                 {u"!", Exclamation},
                                                                 {u"%", Percent},
                                                                 {u"(", OpenParen},
                                                                 {u")", CloseParen},
                                                                 {u"*", Asterisk},
                                                                 {u"+", Plus},
                                                                 {u",", Comma},
                                                                 {u"-", Minus},
                                                                 {u".", Dot},
                                                                 {u"/", Slash},
                                                                 {u":", Colon},
                                                                 {u"<", LessThan},
                                                                 {u">", GreaterThan},
                                                                 {u"?", Question},
                                                                 {u"[", OpenBracket},
                                                                 {u"]", CloseBracket},
                                                                 {u"&", Amphersand},
                                                                 {u"|", Bar},
                                                                 {u"=", Equal},
                                                                 {u"^", Caret}};

// Built on the first call and then reused. The std::locale constructor throws std::runtime_error
// on a system that has no locale of this name.
const std::locale& Unicode() {
    static const std::locale locale("C.UTF-8");
    return locale;
}

bool IsDigit(char16_t character) {
    return character >= '0' && character <= '9';
}

// The no-break space 0xA0 is tested by hand because a C library may leave it out of its space
// class.
bool IsSpace(char16_t character) {
    return character == 0xA0 || std::isspace(static_cast<wchar_t>(character), Unicode());
}

} // namespace

// Judges one UTF-16 unit at a time, so the two halves of a character above U+FFFF are each tested
// alone.
bool IsWordCharacter(char16_t character) {
    return character == '_' || std::isalnum(static_cast<wchar_t>(character), Unicode());
}

// Positions in tokens and errors count UTF-16 units of this copy, not bytes of the text passed in.
Tokenizer::Tokenizer(std::string_view text) : text(Text::ToUtf16(text)) {}

char16_t Tokenizer::Peek(int ahead) const {
    return position + ahead < std::ssize(text) ? text[position + ahead] : u'\0';
}

// Takes at most one character, and only if it is one of the set; `found` adds 1 or 0 to the
// position. At the end Peek gives zero, which no set used here contains, so nothing is taken.
bool Tokenizer::Take(std::u16string_view anyOf) {
    const bool found = anyOf.find(Peek()) != std::u16string_view::npos;
    position += found;
    return found;
}

void Tokenizer::SkipWhile(bool (*belongs)(char16_t)) {
    while (belongs(Peek())) ++position;
}

// For " 12+x" the start is 1, Scan moves the position to 3, and the token is "12" at 1. The start
// is noted after the spaces, so they belong to no token.
Token Tokenizer::NextToken() {
    SkipWhile(IsSpace);
    const int start = position;
    const TokenId id = Scan();
    return {id, Text::FromUtf16(text.substr(start, position - start)), start};
}

TokenId Tokenizer::Scan() {
    if (position == std::ssize(text)) return End;
    // Numbers are tested before words because IsWordCharacter accepts digits too. A dot starts a
    // number only before a digit: ".5" is one token, while ".x" begins with the operator.
    if (IsDigit(Peek()) || (Peek() == '.' && IsDigit(Peek(1)))) return ScanNumber();
    if (Peek() == '"' || Peek() == '\'') return ScanQuoted();
    // A leading "@" is taken here and stays in the token's text, so "@if" is an Identifier spelled
    // "@if".
    if (!Take(u"@") && !IsWordCharacter(Peek())) return ScanOperator();
    SkipWhile(IsWordCharacter);
    return Identifier;
}

TokenId Tokenizer::ScanNumber() {
    SkipWhile(IsDigit);
    // In 5.ToString() the dot belongs to the member.
    if (Peek() == '.' && !IsDigit(Peek(1))) return IntegerLiteral;
    // Anything taken after this point makes the literal real: "12" ends here and is an integer,
    // while "1.5e-3", "1e5" and "7f" go further. For ".5" this is still the start of the token.
    const int integerEnd = position;
    if (Take(u".")) SkipWhile(IsDigit);
    if (Take(u"Ee")) {
        Take(u"+-");
        // An exponent needs a digit after its optional sign, so "1e" and "1e+" throw at the place
        // where the digit was due.
        if (!IsDigit(Peek())) throw ParseException(ErrorMessages::DigitExpected, position);
        SkipWhile(IsDigit);
    }
    Take(u"FfMm");
    return position == integerEnd ? IntegerLiteral : RealLiteral;
}

TokenId Tokenizer::ScanQuoted() {
    // With `'''` the second quote is content and the third closes. With `''` the second is content
    // as well, so no closing quote is left and the literal is unterminated. In the loop below, a
    // backslash skips the next character too, so an escaped quote does not close.
    const char16_t quote = text[position++];
    // A character literal is never empty: what follows its quote is content, even another quote.
    if (quote == '\'') Take(u"'");
    while (position < std::ssize(text) && Peek() != quote) position += Peek() == '\\' ? 2 : 1;
    // A backslash as the last character moves the position one past the end. Peek still gives zero
    // there, so Take fails and this throws before NextToken can cut a text from that position.
    if (!Take({&quote, 1}))
        throw ParseException(ErrorMessages::UnterminatedStringLiteral, static_cast<int>(text.size()));
    return quote == '"' ? StringLiteral : CharLiteral;
}

TokenId Tokenizer::ScanOperator() {
    // The first match wins, so "<=" must be tried before "<", or it would come out as two tokens.
    // A pair without an entry is split: "=>" gives Equal, then GreaterThan.
    for (const auto& [spelling, id] : Operators) {
        if (!std::u16string_view(text).substr(position).starts_with(spelling)) continue;
        position += static_cast<int>(spelling.size());
        return id;
    }
    throw CreateParseException(position, ErrorMessages::InvalidCharacter, Peek());
}

} // namespace Tamberlis::Expressions
