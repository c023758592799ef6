/*
 * Handles UTF-8 text while counting positions in UTF-16 units, so a character from U+10000 up
 * counts as two. TakeCharacter decodes and Encode writes back, and the conversions, Characters and
 * Substring are built on this pair, with malformed input turning into U+FFFD. Splitting, joining,
 * trimming and case changes work directly on bytes.
 */
#include "Platform/Base/Text.h"

#include <algorithm>
#include <bit>

namespace Tamberlis::Text {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t FirstPaired = 0x10000;

bool IsSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

int UnitsOf(char32_t code) {
    return code >= FirstPaired ? 2 : 1;
}

/// Takes the first character off the text.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: none for ASCII, one for a stray
    // continuation byte, and more than four is not valid.
    const int size = std::countl_one(lead);
    if (size == 0) return lead;
    if (size == 1 || size > 4) return Replacement;

    // Keeps the lead's payload bits. For E2 82 AC the size is 3, the mask 0x0F and the start 2,
    // and two rounds of six bits make 0x20AC.
    char32_t code = lead & (0x7F >> size);
    for (int index = 1; index < size; ++index) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Indexed by size, these refuse longer forms than a character needs, such as C0 80 for zero.
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, FirstPaired};
    return code < Smallest[size] || code > 0x10FFFF || IsSurrogate(code) ? Replacement : code;
}

std::string Encode(char32_t code) {
    if (code < 0x80) return std::string(1, static_cast<char>(code));
    const int trailing = code < 0x800 ? 1 : code < FirstPaired ? 2 : 3;
    // The shift leaves the right count of leading ones in the low byte: 0xFF80 >> 2 ends in E0,
    // the lead of a three-byte form.
    std::string bytes(1, static_cast<char>(0xFF80 >> trailing | code >> 6 * trailing));
    for (int index = trailing - 1; index >= 0; --index) bytes += static_cast<char>(0x80 | (code >> 6 * index & 0x3F));
    return bytes;
}

// Only the 26 ASCII letters change. Bytes of longer UTF-8 sequences lie outside the range and pass
// through.
std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= from && letter < from + 26) letter = static_cast<char>(letter - from + to);
    }
    return result;
}

} // namespace

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t code = TakeCharacter(text);
        if (code < FirstPaired) {
            units += static_cast<char16_t>(code);
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose top bits give D83D and low ten bits DE00.
            units += static_cast<char16_t>(0xD800 + ((code - FirstPaired) >> 10));
            units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (std::size_t at = 0; at < units.size(); ++at) {
        char32_t code = units[at];
        // Only a high unit directly followed by a low one is joined, and ++at then skips the
        // second. A lone half becomes U+FFFD.
        if ((code & 0xFC00) == 0xD800 && at + 1 < units.size() && (units[at + 1] & 0xFC00) == 0xDC00) {
            code = FirstPaired + ((code & 0x3FF) << 10) + (units[++at] & 0x3FF);
        }
        text += Encode(IsSurrogate(code) ? Replacement : code);
    }
    return text;
}

int Length(std::string_view text) {
    return static_cast<int>(ToUtf16(text).size());
}

List<std::string> Characters(std::string_view text) {
    List<std::string> characters;
    while (!text.empty()) characters.push_back(Encode(TakeCharacter(text)));
    return characters;
}

std::string Substring(std::string_view text, int start, int length) {
    if (start < 0 || start > Length(text)) throw ArgumentOutOfRange("start");
    // Subtracting from the length, with start already checked, avoids the overflow that start +
    // length could bring.
    if (length < 0 || length > Length(text) - start) throw ArgumentOutOfRange("length");
    std::string result;
    for (int at = 0; !text.empty();) {
        const char32_t code = TakeCharacter(text);
        // A two-unit character cut by either end is left out whole, so the result may be shorter
        // than asked.
        if (at >= start && at + UnitsOf(code) <= start + length) result += Encode(code);
        at += UnitsOf(code);
    }
    return result;
}

std::string Substring(std::string_view text, int start) {
    return Substring(text, start, Length(text) - start);
}

// Clamps instead of throwing: a negative length gives an empty text, and one too long gives all of
// it.
std::string Left(std::string_view text, int length) {
    return Substring(text, 0, std::clamp(length, 0, Length(text)));
}

List<std::string> Split(std::string_view text, std::string_view separator) {
    // An empty separator would be found at 0 forever without shortening the text.
    if (separator.empty()) return {std::string(text)};
    List<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // The rest is added even when empty, so "a,,b" gives three pieces and an empty text gives one.
    pieces.emplace_back(text);
    return pieces;
}

List<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so only the first piece goes without a separator.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

// Inserted text is not searched again, and an empty `from` leaves the text as it was.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

std::string Trim(std::string_view text) {
    constexpr std::string_view Space = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(Space);
    // For blank text the substr below would start at npos and throw.
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(Space) - first + 1));
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

} // namespace Tamberlis::Text
