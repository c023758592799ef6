#pragma once

#include <vector>

#include "Platform/Base/Geometry.h"

namespace Tamberlis {

// clang-format off
/// How a tween's progress follows its time. Layouts store these numbers.
enum class Ease {
    Unset, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
    Zero, Custom
};
// clang-format on

/// The progress at a time from 0 to 1. Unset and Custom ease as OutQuad, the default.
float Eased(Ease ease, float time);

/// An easing given by keys of (time, progress) in the order of time, with straight lines between them.
struct EaseCurve {
    std::vector<Vector2> Keys{{0, 0}, {1, 1}};

    float operator()(float time) const;
};

} // namespace Tamberlis
