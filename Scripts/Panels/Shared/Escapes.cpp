/*
 * Replaces backslash escapes in one pass from left to right: a regular expression finds each
 * escape and a helper translates it. Translated text is not scanned again.
 */
#include "Scripts/Panels/Shared/Escapes.h"

#include <cctype>
#include <regex>

#include "Platform/Base/Text.h"

namespace Tamberlis::Panels {
namespace {

/// What an escape stands for, given without its backslash.
std::string Unescaped(const std::string& escape) {
    const auto character = [](int code) { return Text::FromUtf16(std::u16string(1, static_cast<char16_t>(code))); };
    if (escape[0] >= '0' && escape[0] <= '7') return character(std::stoi(escape, nullptr, 8));
    // Of the longer escapes only the c, x and u forms are left here. For c, the remainder by 32
    // gives the control character: "cJ" is 74 % 32 = 10, a line feed.
    if (escape.size() > 1)
        return character(escape[0] == 'c' ? escape[1] % 32 : std::stoi(escape.substr(1), nullptr, 16));
    const std::size_t control = std::string_view("abefnrtv").find(escape[0]);
    if (control != std::string_view::npos) return character("\a\b\x1b\f\n\r\t\v"[control]);
    return escape == " " || std::ispunct(static_cast<unsigned char>(escape[0])) ? escape : "\\" + escape;
}

} // namespace

std::string Unescape(std::string_view text) {
    // The single character comes last, so that it matches only where no longer form does.
    const std::regex escape(R"(\\(x[[:xdigit:]]{2}|u[[:xdigit:]]{4}|c[A-Za-z]|[0-7]{1,3}|.))");
    std::string plain;
    std::string rest(text);
    for (std::smatch match; std::regex_search(rest, match, escape); rest = match.suffix()) {
        plain += match.prefix().str() + Unescaped(match[1]);
    }
    return plain + rest;
}

} // namespace Tamberlis::Panels
