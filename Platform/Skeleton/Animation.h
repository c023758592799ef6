#pragma once

#include <string>

#include "Platform/Skeleton/Pose.h"
#include "Platform/Tween/Ease.h"

namespace Tamberlis {

struct Keyframe {
    float Time = 0;
    float Value = 0;
    /// How it is reached from the one before.
    Ease Easing = Ease::InOutSine;
};

/// One number over time. It has at least one key, and keeps the first and last values beyond them.
struct Curve {
    List<Keyframe> Keys;

    float At(float time) const;
};

/// A word at a moment: an event, or the key of a picture.
struct Cue {
    float Time = 0;
    std::string Name;
};

/// Keyframes for bones and slots, over layers of other animations.
struct Animation {
    struct BoneCurve : Curve {
        int Bone = 0;
        float BonePose::* Channel = nullptr;
    };
    struct AlphaCurve : Curve {
        int Slot = 0;
    };
    /// From each cue on the slot shows that picture; from one named "-", what it would show anyway.
    struct Switches {
        int Slot = 0;
        List<Cue> Cues;
    };
    /// Another animation, repeated from one moment to another.
    struct Layer {
        const Animation* Source = nullptr;
        float From = 0;
        float To = 0;
        float FadeIn = 0;
        float FadeOut = 0;

        float WeightAt(float time) const;
    };

    float Duration = 0;
    List<Layer> Layers;
    List<BoneCurve> BoneCurves;
    List<AlphaCurve> AlphaCurves;
    List<Switches> Pictures;
    List<Cue> Events;

    /// The place in it after repeating for so long.
    float Wrapped(float time) const;
    /// Adds its state at that time to the pose. Its pictures show from half weight on.
    void Apply(Pose& pose, float time, float weight = 1) const;
};

} // namespace Tamberlis
