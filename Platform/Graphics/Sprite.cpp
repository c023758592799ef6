/*
 * Makes sprites from SVG text or an emoji, keeping just the source and a size.
 */
#include "Platform/Graphics/Sprite.h"

#include <sstream>

#include <map>

#include "Platform/Base/RunState.h"

namespace Tamberlis {
namespace {

constexpr Vector2 EmojiSize{64, 64};

/// One sprite for each emoji, so that all its uses share their pixels.
struct Emojis {
    std::map<std::string, Ref<Sprite>> ByText;
};

} // namespace

Ref<Sprite> Sprite::FromSvg(std::string svg) {
    // Either kind of quote may open the value: viewBox="0 0 24 24" gives 24 by 24. Without a
    // viewBox no numbers are read.
    const std::size_t quote = svg.find_first_of("\"'", svg.find("viewBox="));
    std::istringstream numbers(quote == svg.npos ? "" : svg.substr(quote + 1, 100));
    Rect box;
    numbers >> box.x >> box.y >> box.width >> box.height;
    if (box.IsEmpty()) throw InvalidData("An SVG picture needs a viewBox.");
    return New<Sprite>(Format::Svg, std::move(svg), box.Size());
}

Ref<Sprite> Sprite::FromEmoji(std::string_view emoji) {
    // The first use of an emoji inserts a null entry, which is filled in place through this
    // reference.
    Ref<Sprite>& sprite = RunState<Emojis>().ByText[std::string(emoji)];
    if (!sprite) sprite = New<Sprite>(Format::Emoji, std::string(emoji), EmojiSize);
    return sprite;
}

} // namespace Tamberlis
