/*
 * Offers formatting, splitting with an optional filter on the pieces, and a substring test with
 * optional case, all on top of the platform's text functions.
 */
#pragma once

#include "Platform/Base/Format.h"
#include "Platform/Base/Text.h"

namespace Tamberlis::inline Extend {

enum class SplitOptions { KeepEmpty, DropEmpty };
enum class LetterCase { Exact, Ignored };

class StringEx {
public:
    static std::string Format(std::string_view format, const auto&... arguments) {
        // The namespace is needed: a bare Format would name this method and recurse.
        return Tamberlis::Format(format, arguments...);
    }

    /// The separator is a character or a text.
    static List<std::string> Split(std::string_view text, const auto& separator, SplitOptions options) {
        List<std::string> pieces = Text::Split(text, separator);
        if (options == SplitOptions::DropEmpty) std::erase(pieces, "");
        return pieces;
    }

    static bool Contains(std::string_view text, std::string_view value, LetterCase letterCase) {
        if (letterCase == LetterCase::Exact) return Text::Contains(text, value);
        // Lowering both sides lets "AB" match within "xaby".
        return Text::Contains(Text::ToLower(text), Text::ToLower(value));
    }
};

} // namespace Tamberlis::inline Extend
