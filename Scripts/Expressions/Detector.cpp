/*
 * Sorts the names in an expression into known identifiers, known types and unknown names. Names
 * strips the literals from its own UTF-16 copy of the text and collects the remaining words.
 * DetectIdentifiers then looks each one up by its settings key.
 */
#include "Scripts/Expressions/Detector.h"

#include <algorithm>
#include <set>

#include "Platform/Base/Text.h"
#include "Scripts/Expressions/Tokenizer.h"

namespace Tamberlis::Expressions {
namespace {

constexpr auto Nowhere = std::u16string::npos;

/// The position of the quote that closes the one at `open` on the same line, with a content of so many characters.
std::size_t ClosingQuote(const std::u16string& text, std::size_t open, std::size_t shortest, std::size_t longest) {
    // A quote after a backslash does not close, and neither does one that comes too early: with a
    // shortest content of 1, ''' closes at its third quote.
    for (std::size_t at = open + 1; at < text.size() && text[at] != '\n' && at - open - 1 <= longest; ++at) {
        if (text[at] == text[open] && text[at - 1] != '\\' && at - open - 1 >= shortest) return at;
    }
    return Nowhere;
}

void RemoveLiterals(std::u16string& text, char16_t quote, std::size_t shortest, std::size_t longest) {
    // After an erase, `open` already stands on the character behind the literal; an unclosed quote
    // stays in the text and is stepped over.
    for (auto open = text.find(quote); open != Nowhere; open = text.find(quote, open)) {
        const auto close = ClosingQuote(text, open, shortest, longest);
        if (close == Nowhere)
            ++open;
        else
            text.erase(open, close - open + 1);
    }
}

List<std::string> Names(std::u16string text) {
    RemoveLiterals(text, '"', 0, Nowhere);
    // Strings go first, so the apostrophe in "it's" cannot open a character here. Two characters
    // leave room for an escape such as '\n'.
    RemoveLiterals(text, '\'', 1, 2);
    List<std::string> names;
    for (auto end = text.begin(); end != text.end();) {
        const auto start = std::find_if(end, text.end(), IsWordCharacter);
        end = std::find_if_not(start, text.end(), IsWordCharacter);
        // The end check must come before `*start` is read. Numbers and words right after a dot are
        // skipped, so "x.Length + 10" yields only x.
        if (start == end || *start > 'z' || *start <= '9' || (start != text.begin() && start[-1] == '.')) continue;
        names.push_back(Text::FromUtf16({start, end}));
    }
    return names;
}

} // namespace

IdentifiersInfo Detector::DetectIdentifiers(const std::string& text) const {
    IdentifiersInfo info;
    std::set<std::string> seen;
    for (const std::string& name : Names(Text::ToUtf16(text))) {
        const std::string key = settings.Key(name);
        // Repeats are judged by key, so an unknown name is reported once, in its first spelling.
        if (LanguageConstants::ReservedKeywords().Contains(key) || !seen.insert(key).second) continue;
        // Identifiers are tried before types, so a key found in both counts as an identifier.
        if (const auto* identifier = settings.Identifiers.Find(key))
            info.Identifiers.push_back(*identifier);
        else if (const auto* type = settings.KnownTypes.Find(key))
            info.Types.push_back(*type);
        else
            info.UnknownIdentifiers.push_back(name);
    }
    return info;
}

} // namespace Tamberlis::Expressions
