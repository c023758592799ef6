/*
 * Decodes an atlas into a map from names to sprites, and splits the text by which a layout names a
 * sprite into an atlas and a name. PathOf gives the path for an atlas name, and GetSprite then
 * looks within the decoded atlas.
 */
#include "Platform/Graphics/SpriteAtlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "Platform/Base/Bytes.h"
#include "Platform/Scene/LayoutElement.h"

namespace Tamberlis {

Ref<SpriteAtlas> SpriteAtlas::Decode(const AssetData& data) {
    auto atlas = New<SpriteAtlas>();
    LayoutElement root = LayoutElement::Parse(AsText(data.Content), data.Path);
    for (LayoutElement& entry : root.Children) {
        const auto name = entry.Take("name");
        auto source = entry.Take("source");
        if (!name || !source) entry.Fail("a sprite has a name and a source");
        const auto sprite = entry.Kind == "Emoji" ? Sprite::FromEmoji(*source) : Sprite::FromSvg(std::move(*source));
        sprite->SetName(*name);
        // A later entry of the same name replaces the earlier one.
        atlas->sprites[*name] = sprite;
    }
    return atlas;
}

std::string SpriteAtlas::PathOf(std::string_view name) {
    return fmt::format("Res/SpriteAtlas/{}.spriteatlas", name);
}

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : found->second;
}

// The first slash splits: "Pets/a/b" gives Pets and "a/b". Plain ASCII such as "star" goes to
// Common, while a single byte from 0x80 up leaves Atlas empty.
SpriteName::SpriteName(std::string_view text) : Name(text) {
    if (const std::size_t slash = text.find('/'); slash != text.npos) {
        Atlas = text.substr(0, slash);
        Name = text.substr(slash + 1);
    } else if (std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; })) {
        Atlas = "Common";
    }
}

} // namespace Tamberlis
