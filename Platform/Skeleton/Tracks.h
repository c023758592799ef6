#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "Platform/Scene/Listeners.h"
#include "Platform/Skeleton/Playback.h"

namespace Tamberlis {

/// The animations that a skeleton plays, on numbered tracks that add up; a higher track's pictures win.
/// Listeners are told once the call that gave rise to the notice has done its work, so they may change the tracks.
class Tracks {
public:
    explicit Tracks(Ref<Rig> rig) : rig(std::move(rig)) {}
    Tracks(const Tracks&) = delete;
    ~Tracks();

    /// Replaces what the track plays and has queued. An unknown name throws ArgumentError and changes nothing.
    Ref<Playback> Set(int track, const std::string& name, bool loop);
    /// Starts so many seconds after the end of what is before it on the track, or of its round if that loops.
    Ref<Playback> Queue(int track, const std::string& name, bool loop, float delay = 0);
    /// Fades the track to rest over so many seconds.
    Ref<Playback> SetEmpty(int track, float mix);
    void Clear(int track);
    void ClearAll();
    /// None on a track that plays nothing.
    Ref<Playback> Current(int track) const;

    /// Tells whether the pose may have changed since the last call. It costs nothing for bones or keys.
    bool Advance(float seconds);
    void Apply(Pose& pose) const;

    float TimeScale = 1;
    /// The seconds over which one animation fades into the next.
    float Mix = 0.2f;

    Listeners<const Playback&> Started;
    /// Another takes its track.
    Listeners<const Playback&> Interrupted;
    /// It no longer shows.
    Listeners<const Playback&> Ended;
    /// At the end of every round.
    Listeners<const Playback&> Completed;
    Listeners<const Playback&, const Cue&> EventRaised;

private:
    struct Track {
        Ref<Playback> Current;
        List<Ref<Playback>> Queued;
        List<Ref<Playback>> Fading;
        float MixDuration = 0;
        float MixTime = 0;

        float Blend() const { return MixTime < MixDuration ? Eased(Ease::InOutSine, MixTime / MixDuration) : 1; }
    };

    Ref<Playback> Make(int track, const std::string& name, bool loop) const;
    Ref<Playback> Replace(Ref<Playback> playback, float mix);
    void MarkReplaced(Track& track);
    void Begin(Track& track, Ref<Playback> playback, float mix);
    void EndFades(Track& track);
    void AdvanceTrack(Track& track, float seconds);
    bool Run(const Ref<Playback>& playback, float seconds);
    void RaiseEvents(const Ref<Playback>& playback, float until);
    void Tell(const Listeners<const Playback&>& listeners, const Ref<Playback>& playback);
    void Flush();

    Ref<Rig> rig;
    std::map<int, Track> tracks;
    List<std::function<void()>> notices;
    bool changed = false;
};

} // namespace Tamberlis
