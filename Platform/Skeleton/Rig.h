#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Assets/Asset.h"
#include "Platform/Skeleton/Animation.h"
#include "Platform/Skeleton/Skin.h"

namespace Tamberlis {

/// What all skeletons of one kind share: bones, slots, pictures and animations. See Content/Skeletons/README.md.
class Rig : public Asset {
public:
    static constexpr std::string_view Kind = "skeleton";

    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    struct Bone {
        std::string Name;
        /// An earlier bone, or -1.
        int Parent = -1;
        Vector2 Pivot;
    };
    struct Slot {
        std::string Name;
        int Bone = 0;
        float Alpha = 1;
    };
    /// The colours and the build of one of the figures that share the rig.
    struct Look {
        std::string Palette;
        const Animation* Build = nullptr;
    };
    /// What an animation's name stands for: the animation, and the bearing that lies under it, if any.
    struct Motion {
        const Animation* Main = nullptr;
        const Animation* Bearing = nullptr;
    };

    static Ref<Rig> Decode(const AssetData& data);
    /// The resource path of the rig with that name.
    static std::string PathOf(std::string_view name);

    /// By "name", "look/name", or "look" + a form + "/name".
    std::optional<Motion> FindAnimation(std::string_view name) const;
    /// None when it has no such skin.
    Ref<Skin> FindSkin(std::string_view name) const;
    Pose RestPose() const;

    /// The attachment's markup in the colours of a palette.
    std::string Coloured(const Attachment& attachment, const std::string& palette) const;
    Ref<Sprite> SpriteOf(const Attachment& attachment, const std::string& palette) const;

    /// Of the drawing.
    Vector2 Size;
    List<Bone> Bones;
    /// Back to front.
    List<Slot> Slots;
    Skin DefaultSkin;
    ByName<Ref<Skin>> Skins;
    ByName<Animation> Animations;
    ByName<ByName<std::string>> Palettes;
    ByName<Look> Looks;
    ByName<const Animation*> Forms;
};

/// A whole SVG picture of the markup that lies within the bounds.
std::string SvgDocument(Rect bounds, std::string_view markup);

} // namespace Tamberlis
