#pragma once

#include <functional>
#include <string>

#include "Platform/Base/List.h"
#include "Platform/Tween/ValueTween.h"

namespace Tamberlis {

/// What stands in for the characters that are still to be typed.
enum class ScrambleMode { None, All, Uppercase, Lowercase, Numerals, Custom };

struct Typing {
    /// Tags in angle brackets appear whole and take no time.
    bool RichText = true;
    ScrambleMode Scramble = ScrambleMode::None;
    std::string CustomCharacters;
};

/// Types a text over the one that is there.
class TextTween : public Tweener {
public:
    TextTween(const Tracked& owner, std::string start, std::function<void(const std::string&)> set, std::string end,
              float duration, Typing typing);

    Tweener* From(bool relative = false) override;

private:
    void Apply(float progress) override;
    List<std::string> Keystrokes(const std::string& text) const;

    std::function<void(const std::string&)> set;
    std::string start;
    std::string end;
    Typing typing;
};

} // namespace Tamberlis
