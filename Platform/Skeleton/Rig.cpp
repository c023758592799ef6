/*
 * Decodes a rig from its source text and answers lookups in it by name. Decode feeds the lines to
 * one reader in order, because later lines refer to earlier ones. Pictures are coloured by putting
 * a palette's values into their markup, and the sprites are kept with the attachment, one for each
 * palette.
 */
#include "Platform/Skeleton/Rig.h"

#include <fmt/format.h>

#include "Platform/Base/Text.h"
#include "Platform/Skeleton/RigReader.h"

namespace Tamberlis {

Ref<Rig> Rig::Decode(const AssetData& data) {
    RigReader reader;
    for (const std::string& line : Text::Split(AsText(data.Content), '\n')) reader.Read(line);
    return reader.Result();
}

std::string Rig::PathOf(std::string_view name) {
    return fmt::format("Res/Skeletons/{}.skeleton", name);
}

std::optional<Rig::Motion> Rig::FindAnimation(std::string_view name) const {
    const std::size_t slash = name.find('/');
    const auto main = Animations.find(slash == name.npos ? name : name.substr(slash + 1));
    if (main == Animations.end()) return std::nullopt;

    const std::string_view prefix = name.substr(0, slash);
    // The look before the slash must exist but does not change which animation is found; an
    // unknown one gives nothing, even if the animation exists.
    if (slash == name.npos || Looks.contains(prefix)) return Motion{&main->second};
    // Tries each form as the end of the prefix: with a look "fox" and a form "Up", "foxUp/walk"
    // gives "walk" over the animation of "Up".
    for (const auto& [form, bearing] : Forms) {
        if (prefix.ends_with(form) && Looks.contains(prefix.substr(0, prefix.size() - form.size())))
            return Motion{&main->second, bearing};
    }
    return std::nullopt;
}

Ref<Skin> Rig::FindSkin(std::string_view name) const {
    const auto found = Skins.find(name);
    return found == Skins.end() ? nullptr : found->second;
}

Pose Rig::RestPose() const {
    return {List<BonePose>(Bones.size()), List<SlotPose>(Slots.size())};
}

std::string Rig::Coloured(const Attachment& attachment, const std::string& palette) const {
    std::string markup = attachment.Markup;
    if (const auto colours = Palettes.find(palette); colours != Palettes.end()) {
        // The quotes are part of the search, so that the colour "red" does not also match the
        // start of "$redDark". An unknown palette leaves the markup as it is.
        for (const auto& [name, colour] : colours->second)
            markup = Text::Replace(markup, "\"$" + name + '"', '"' + colour + '"');
    }
    return markup;
}

Ref<Sprite> Rig::SpriteOf(const Attachment& attachment, const std::string& palette) const {
    // A reference into the attachment's own store, so that the sprite made below is found there
    // the next time.
    Ref<Sprite>& sprite = attachment.Sprites[palette];
    if (!sprite) sprite = Sprite::FromSvg(SvgDocument(attachment.Bounds, Coloured(attachment, palette)));
    return sprite;
}

std::string SvgDocument(Rect bounds, std::string_view markup) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}">{}</svg>)", bounds.x, bounds.y,
                       bounds.width, bounds.height, markup);
}

} // namespace Tamberlis
