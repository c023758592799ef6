#pragma once

#include <string>
#include <utility>

#include "Platform/Skeleton/Rig.h"
#include "Platform/Tasks/Task.h"

namespace Tamberlis {

/// One playing of an animation on a track.
class Playback {
public:
    Playback(int track, std::string name, Rig::Motion motion, bool loop)
        : track(track), name(std::move(name)), motion(motion), loop(loop) {}

    int TrackIndex() const { return track; }
    /// As it was asked for; empty for the empty animation.
    const std::string& AnimationName() const { return name; }
    bool Loops() const { return loop; }

    /// Whether it has reached its end at least once.
    bool IsComplete() const { return complete; }
    /// Whether its track was cleared or set to another animation, before or after its end.
    bool IsReplaced() const { return replaced; }
    /// Ends when it completes or is replaced. Waiting for it lets the frame loop sleep.
    Task<> Settled() const { return settled.GetTask(); }

private:
    friend class Tracks;

    float Duration() const { return motion.Main ? motion.Main->Duration : 0; }

    int track;
    std::string name;
    Rig::Motion motion;
    bool loop;
    /// Within the present round.
    float time = 0;
    /// While it is queued: the seconds that remain to wait once the one before it has ended.
    float delay = 0;
    int nextEvent = 0;
    /// Its share of the track while it fades out.
    float weight = 0;
    bool awaitsEnd = true;
    bool complete = false;
    bool replaced = false;
    TaskSource<> settled;
};

} // namespace Tamberlis
