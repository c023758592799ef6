#pragma once

#include <string>

#include "Platform/Skeleton/Rig.h"
#include "Platform/Skeleton/Words.h"

namespace Tamberlis {

/// Throws FormatError when the rig has none of that name yet.
const Animation& AnimationNamed(const Rig& rig, const std::string& name);

/// Adds the indented lines of a skeleton's source to their animation. A mistake throws a Failure.
class AnimationReader {
public:
    AnimationReader(const Rig& rig, Animation& animation) : rig(rig), animation(animation) {}

    void Read(Words& words);

private:
    void ReadLayer(Words& words);
    void ReadEvents(Words& words);
    void ReadChannel(const std::string& target, Words& words);
    void ReadAlpha(int slot, Words& words);
    void ReadSwitches(int slot, Words& words);
    /// Its values are differences from `rest`, where it begins and ends unless it has keys there.
    Curve ReadCurve(Words& words, float rest) const;
    Keyframe ReadKey(std::string word, float earliest) const;
    float Moment(std::string_view text, float earliest = 0) const;

    const Rig& rig;
    Animation& animation;
};

} // namespace Tamberlis
