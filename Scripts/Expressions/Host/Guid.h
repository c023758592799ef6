/*
 * Keeps an id as lower-case text, so that ids read by Parse compare equal whatever the case of
 * their letters was.
 */
#pragma once

#include <algorithm>
#include <cctype>
#include <compare>
#include <string>

#include "Platform/Base/Text.h"

namespace Tamberlis::Expressions {

/// A unique id, held in its usual written form.
struct Guid {
    std::string Digits = "00000000-0000-0000-0000-000000000000";

    static Guid Parse(const std::string& text) {
        const std::string digits = Text::ToLower(Text::Trim(text));
        const auto fits = [](char given, char form) {
            // The mask keeps the argument non-negative, as std::isxdigit requires.
            return form == '-' ? given == '-' : std::isxdigit(given & 0xFF) != 0;
        };
        // The default text is the pattern: length and dashes must match it.
        if (!std::ranges::equal(digits, Guid().Digits, fits)) throw FormatError("Not a Guid: " + text);
        return {digits};
    }

    auto operator<=>(const Guid&) const = default;
};

} // namespace Tamberlis::Expressions
