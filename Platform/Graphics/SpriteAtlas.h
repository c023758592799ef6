#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Platform/Graphics/Sprite.h"

namespace Tamberlis {

/// Sprites by name.
class SpriteAtlas : public Asset {
public:
    static constexpr std::string_view Kind = "atlas";

    static Ref<SpriteAtlas> Decode(const AssetData& data);
    /// The resource path of the atlas with that name.
    static std::string PathOf(std::string_view name);

    /// None when it has no such sprite.
    Ref<Sprite> GetSprite(std::string_view name) const;

private:
    std::map<std::string, Ref<Sprite>, std::less<>> sprites;
};

/// How a layout names a sprite: "Atlas/name", "name" for one of the atlas Common, or an emoji itself.
struct SpriteName {
    explicit SpriteName(std::string_view text);

    /// Empty for an emoji.
    std::string Atlas;
    std::string Name;
};

} // namespace Tamberlis
