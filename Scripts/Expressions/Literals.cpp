/*
 * Turns a literal token into the value it denotes. LiteralValue chooses the reader by token kind:
 * characters are read as strings first and then checked for length, while numbers are tried
 * against their candidate types, with an empty result meaning failure. Errors are reported as
 * parse exceptions at the token's position.
 */
#include <cstdint>
#include <utility>

#include "Platform/Base/Parse.h"
#include "Scripts/Expressions/Errors.h"
#include "Scripts/Expressions/Host/Decimal.h"
#include "Scripts/Expressions/Tokenizer.h"

namespace Tamberlis::Expressions {
namespace {

using namespace std::string_view_literals;

std::string EvalEscapeStringLiteral(const Token& token) {
    constexpr auto Written = "\"'0\\abfnrtv"sv;
    // Runs parallel to the table above: n is at index 7 in both. The sv suffix matters, because a
    // plain C string would end at the embedded zero character.
    constexpr auto Meant = "\"'\0\\\a\b\f\n\r\t\v"sv;
    // Drops the quotes at both ends, so the token must hold at least those two characters.
    const std::string content = token.text.substr(1, token.text.size() - 2);
    std::string result;
    for (std::size_t at = 0; at < content.size(); ++at) {
        if (content[at] != '\\') {
            result += content[at];
            continue;
        }
        // After a backslash at the very end this reads the string's terminating zero, which the
        // table of written escapes lacks, so it is refused like an unknown escape.
        const auto escape = Written.find(content[++at]);
        if (escape == std::string_view::npos) throw ParseException(ErrorMessages::InvalidEscapeSequence, token.pos);
        result += Meant[escape];
    }
    return result;
}

Object ParseCharLiteral(const Token& token) {
    const std::u16string units = Text::ToUtf16(EvalEscapeStringLiteral(token));
    // An escape such as \n counts as one unit. An empty literal is refused, and so is a character
    // outside the basic plane, which takes two units.
    if (units.size() != 1) throw ParseException(ErrorMessages::InvalidCharacterLiteral, token.pos);
    return units[0];
}

/// The number as the first of these types that holds it.
template <class... Candidates>
Object FirstThatFits(const std::string& text) {
    // The fold stops at the first success: 3000000000 is too large for Int32 and becomes a UInt32,
    // 4294967296 becomes an Int64. If nothing fits, the value stays empty.
    Object value;
    (void)((value = TryParse<Candidates>(text)).HasValue() || ...);
    return value;
}

Object ParseRealLiteral(const std::string& text) {
    const std::string number = text.substr(0, text.size() - 1);
    // "1.5f" is read as the float 1.5 without its suffix; "1.5" ends in a digit and goes to double
    // whole.
    switch (std::tolower(text.back())) {
        case 'f': return TryParse<float>(number);
        case 'm': return Decimal::TryParse(number);
        default: return TryParse<double>(text);
    }
}

Object Valid(Object value, const char* complaint, const Token& token) {
    if (!value.HasValue()) throw CreateParseException(token.pos, complaint, token.text);
    return value;
}

} // namespace

Object LiteralValue(const Token& token) {
    switch (token.id) {
        case TokenId::CharLiteral: return ParseCharLiteral(token);
        case TokenId::StringLiteral: return EvalEscapeStringLiteral(token);
        case TokenId::RealLiteral: return Valid(ParseRealLiteral(token.text), ErrorMessages::InvalidRealLiteral, token);
        case TokenId::IntegerLiteral:
            return Valid(FirstThatFits<std::int32_t, std::uint32_t, std::int64_t, std::uint64_t>(token.text),
                         ErrorMessages::InvalidIntegerLiteral, token);
        default: throw ParseException(ErrorMessages::SyntaxError, token.pos);
    }
}

} // namespace Tamberlis::Expressions
