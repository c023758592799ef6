/*
 * Types one text over another by counting keystrokes. Apply splits both texts into strokes on each
 * call, takes the first ones from the new text according to progress, and fills the places after
 * them with scramble characters or the old strokes. The resulting string goes to the setter each
 * time.
 */
#include "Platform/Tween/TextTween.h"

#include <utility>

#include "Platform/Base/Format.h"
#include "Platform/Base/Random.h"
#include "Platform/Base/Text.h"

namespace Tamberlis {
namespace {

std::string ScrambleCharacters(const Typing& typing) {
    const std::string upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::string numerals = "0123456789";
    switch (typing.Scramble) {
        case ScrambleMode::All: return upper + Text::ToLower(upper) + numerals;
        case ScrambleMode::Uppercase: return upper;
        case ScrambleMode::Lowercase: return Text::ToLower(upper);
        case ScrambleMode::Numerals: return numerals;
        case ScrambleMode::Custom: return typing.CustomCharacters;
        default: return "";
    }
}

} // namespace

TextTween::TextTween(const Tracked& owner, std::string start, std::function<void(const std::string&)> set,
                     std::string end, float duration, Typing typing)
    : Tweener(&owner, duration),
      set(std::move(set)),
      start(std::move(start)),
      end(std::move(end)),
      typing(std::move(typing)) {}

Tweener* TextTween::From(bool relative) {
    // The new start is worked out before the old one is replaced: "ab" to "cd" becomes "cd" to
    // "ab", or "abcd" to "ab" when relative.
    end = std::exchange(start, relative ? start + end : end);
    set(start);
    return this;
}

List<std::string> TextTween::Keystrokes(const std::string& text) const {
    List<std::string> strokes;
    bool inTag = false;
    for (const std::string& character : Text::Characters(text)) {
        inTag |= typing.RichText && character == "<";
        // Inside a tag no new stroke is opened, so "a<b>c" gives two strokes, "a<b>" and "c".
        if (strokes.empty() || !inTag) strokes.emplace_back();
        strokes.back() += character;
        inTag &= character != ">";
    }
    return strokes;
}

void TextTween::Apply(float progress) {
    const auto wanted = Keystrokes(end);
    const auto scramble = Text::Characters(ScrambleCharacters(typing));
    const auto old = Keystrokes(isRelative || progress >= 1 ? "" : start);
    // Clamped because an ease may overshoot and Incremental loops go past 1. Typing "abcd" over
    // "wxyz" without scramble, 0.5 types 2 strokes and shows "abyz".
    const int typed = RoundToInt(Clamp01(progress) * static_cast<float>(wanted.Count()));

    std::string text = isRelative ? start : "";
    for (int index = 0; index < std::max(wanted.Count(), old.Count()); ++index) {
        if (index < typed)
            text += wanted[index];
        else if (!scramble.empty())
            text += scramble[Random::Range(0, scramble.Count())];
        else if (old.HasIndex(index))
            text += old[index];
    }
    set(text);
}

} // namespace Tamberlis
