#pragma once

#include <string_view>

#include "Platform/Base/List.h"

namespace Tamberlis {

/// How far a bone is from rest, in the drawing's space: y runs down and turns are clockwise.
struct BonePose {
    float X = 0;
    float Y = 0;
    float Turn = 0;
    /// Added to a scale of 1.
    float Width = 0;
    float Height = 0;
};

struct SlotPose {
    /// Added to the slot's own opacity.
    float Alpha = 0;
    /// The key of the picture that it shows.
    std::string_view Shown = "plain";
};

/// Where animations leave a rig. All numbers are differences from rest, so that animations blend by adding up.
struct Pose {
    List<BonePose> Bones;
    List<SlotPose> Slots;
};

} // namespace Tamberlis
