#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Platform/Scene/Space.h"
#include "Platform/Skeleton/Rig.h"

namespace Tamberlis {

/// One figure of a rig: its look, what it wears and which way it faces.
class Skeleton {
public:
    /// An attachment where a pose has put it.
    struct Piece {
        const Attachment* Picture;
        /// Within the drawing's space.
        Affine Placement;
        float Alpha;
        /// Whether it comes from the skin.
        bool IsWorn;
    };

    /// The look may be empty; an unknown one throws ArgumentError.
    Skeleton(Ref<Rig> rig, std::string_view look);

    const Ref<Rig>& GetRig() const { return rig; }
    const std::string& Palette() const { return look.Palette; }
    /// What shows in that pose, back to front.
    List<Piece> Pieces(Pose pose) const;

    /// What it lacks comes from the rig's default skin; none leaves only that.
    Ref<Skin> Worn;
    /// -1 mirrors it.
    float ScaleX = 1;

private:
    List<Affine> PlaceBones(const Pose& pose) const;

    Ref<Rig> rig;
    Rig::Look look;
};

} // namespace Tamberlis
