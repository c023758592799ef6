#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "Platform/Base/Ref.h"
#include "Platform/Graphics/Sprite.h"

namespace Tamberlis {

/// One group of a rig's drawing.
struct Attachment {
    /// In the drawing's space.
    Rect Bounds;
    /// SVG elements, in which "$name" stands for a colour of the look.
    std::string Markup;
    /// What has been made of it, by the name of the palette.
    mutable std::map<std::string, Ref<Sprite>> Sprites;
};

/// Attachments by slot and key.
class Skin {
public:
    explicit Skin(std::string name = "") : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    /// Null when it has none.
    const Attachment* Find(int slot, std::string_view key) const;
    void Set(int slot, std::string key, Ref<Attachment> attachment);
    /// Takes all attachments of the other, in place of any with the same slot and key.
    void AddSkin(const Skin& other);

private:
    std::string name;
    std::map<std::pair<int, std::string>, Ref<Attachment>> attachments;
};

} // namespace Tamberlis
