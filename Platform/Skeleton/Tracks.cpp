/*
 * Plays animations on numbered tracks, each with a current playback, a queue behind it and a list
 * of those fading out. Set, Queue and SetEmpty make playbacks, Advance moves them through time and
 * Apply blends them into a pose, lower tracks first. Calls to listeners and settled results are
 * collected in notices, which Flush runs once the tracks are consistent, so that a listener may
 * call back in.
 */
#include "Platform/Skeleton/Tracks.h"

#include <algorithm>

#include "Platform/Base/Console.h"

namespace Tamberlis {

Tracks::~Tracks() {
    // Releases those who wait, who would otherwise keep their playbacks, and so themselves, alive.
    for (const auto& [index, track] : tracks) {
        if (track.Current) track.Current->settled = {};
        for (const auto& playback : track.Queued) playback->settled = {};
    }
}

Ref<Playback> Tracks::Set(int track, const std::string& name, bool loop) {
    return Replace(Make(track, name, loop), Mix);
}

Ref<Playback> Tracks::Queue(int track, const std::string& name, bool loop, float delay) {
    // Made first, since the lookup in tracks would leave an empty track behind if the name were
    // unknown.
    const Ref<Playback> playback = Make(track, name, loop);
    playback->delay = delay;
    tracks[track].Queued.push_back(playback);
    return playback;
}

Ref<Playback> Tracks::SetEmpty(int track, float mix) {
    return Replace(New<Playback>(track, "", Rig::Motion{}, false), mix);
}

void Tracks::Clear(int index) {
    // Out of the map before any notice runs, so a listener that plays something on this index gets
    // a fresh track.
    auto removed = tracks.extract(index);
    if (!removed) return;
    Track& track = removed.mapped();
    MarkReplaced(track);
    EndFades(track);
    if (track.Current) Tell(Ended, track.Current);
    changed = true;
    Flush();
}

void Tracks::ClearAll() {
    // Goes over a copy, as Clear erases entries and its listeners may add or remove others.
    for (const auto& entry : std::map(tracks)) Clear(entry.first);
}

Ref<Playback> Tracks::Current(int track) const {
    const auto found = tracks.find(track);
    return found == tracks.end() ? nullptr : found->second.Current;
}

bool Tracks::Advance(float seconds) {
    seconds *= TimeScale;
    if (seconds > 0) {
        for (auto& entry : tracks) AdvanceTrack(entry.second, seconds);
    }
    // Comes before changed is read, so that what listeners change counts in this call.
    Flush();
    return std::exchange(changed, false);
}

void Tracks::Apply(Pose& pose) const {
    const auto apply = [&](const Playback& playback, float weight) {
        const auto [main, bearing] = playback.motion;
        if (bearing) bearing->Apply(pose, bearing->Wrapped(playback.time), weight);
        if (main) main->Apply(pose, playback.time, weight);
    };
    for (const auto& [index, track] : tracks) {
        const float blend = track.Blend();
        for (const auto& fading : track.Fading) apply(*fading, fading->weight * (1 - blend));
        if (track.Current) apply(*track.Current, blend);
    }
}

Ref<Playback> Tracks::Make(int track, const std::string& name, bool loop) const {
    const auto motion = rig->FindAnimation(name);
    if (!motion) throw ArgumentError("The skeleton " + rig->Name() + " has no animation " + name);
    return New<Playback>(track, name, *motion, loop);
}

Ref<Playback> Tracks::Replace(Ref<Playback> playback, float mix) {
    Track& track = tracks[playback->track];
    MarkReplaced(track);
    Begin(track, playback, mix);
    Flush();
    return playback;
}

// Also empties the queue. Current is put at its front, so that results settle in playing order,
// but stays set for Begin or Clear to end.
void Tracks::MarkReplaced(Track& track) {
    if (track.Current) track.Queued.Insert(0, track.Current);
    for (const auto& playback : std::exchange(track.Queued, {})) {
        playback->replaced = true;
        notices.push_back([playback] { playback->settled.SetResult(); });
    }
}

void Tracks::Begin(Track& track, Ref<Playback> playback, float mix) {
    if (track.Current) {
        // A fade that is cut short goes on from the blend it has reached.
        const float blend = track.Blend();
        // Keeps the weights adding up: cut short at a blend of 0.25, an old fade of weight 1 goes
        // on with 0.75 and the current playback joins it with 0.25, while the new blend starts at
        // 0.
        for (const auto& fading : track.Fading) fading->weight *= 1 - blend;
        track.Current->weight = blend;
        track.Fading.push_back(track.Current);
        Tell(Interrupted, track.Current);
    }
    track.MixDuration = track.Current ? mix : 0;
    track.MixTime = 0;
    track.Current = playback;
    if (track.MixDuration <= 0) EndFades(track);
    Tell(Started, playback);
    changed = true;
}

void Tracks::EndFades(Track& track) {
    for (const auto& playback : std::exchange(track.Fading, {})) Tell(Ended, playback);
}

void Tracks::AdvanceTrack(Track& track, float seconds) {
    if (!track.Fading.empty()) {
        changed = true;
        for (const auto& fading : track.Fading) {
            if (fading->loop && fading->motion.Main)
                fading->time = fading->motion.Main->Wrapped(fading->time + seconds);
        }
        track.MixTime += seconds;
        if (track.MixTime >= track.MixDuration) EndFades(track);
    }
    const bool atEnd = !track.Current || Run(track.Current, seconds);
    if (track.Queued.empty()) return;

    const Ref<Playback> next = track.Queued.front();
    // The delay is untouched until the end is seen, then loses each whole step, that of the end
    // included: 0.5 s with steps of 0.25 s runs out one step after the end.
    next->awaitsEnd &= !atEnd;
    if (next->awaitsEnd || (next->delay -= seconds) > 0) return;
    track.Queued.RemoveAt(0);
    Begin(track, next, Mix);
}

/// Tells whether it has reached, or rests at, the end of a round.
bool Tracks::Run(const Ref<Playback>& playback, float seconds) {
    const float duration = playback->Duration();
    const bool repeats = playback->loop && duration > 0;
    if (playback->complete && !repeats) return true;

    changed = true;
    const float reached = playback->time + seconds;
    // Stops at the end of the round first. At 0.9 s of 1 s, a looping playback given 0.3 s raises
    // the cues up to 1 s, then Completed, then those of the new round up to 0.2 s.
    RaiseEvents(playback, std::min(reached, duration));
    if (reached < duration) return false;

    playback->complete = true;
    Tell(Completed, playback);
    notices.push_back([playback] { playback->settled.SetResult(); });
    if (repeats) {
        playback->nextEvent = 0;
        RaiseEvents(playback, playback->motion.Main->Wrapped(reached));
    }
    return true;
}

/// Also moves the playback to that time.
void Tracks::RaiseEvents(const Ref<Playback>& playback, float until) {
    playback->time = until;
    if (!playback->motion.Main) return;
    const List<Cue>& events = playback->motion.Main->Events;
    // Goes on from the last call, so a cue is raised once a round; this counts on Events being
    // sorted by time.
    for (int& next = playback->nextEvent; events.HasIndex(next) && events[next].Time <= until; ++next)
        notices.push_back([this, playback, event = &events[next]] { EventRaised.Invoke(*playback, *event); });
}

void Tracks::Tell(const Listeners<const Playback&>& listeners, const Ref<Playback>& playback) {
    notices.push_back([&listeners, playback] { listeners.Invoke(*playback); });
}

void Tracks::Flush() {
    if (notices.empty()) return;
    // Taken out first: notices caused by a listener go to a new list, run by the Flush of the call
    // it made.
    for (const auto& notice : std::exchange(notices, {})) Console::Guard(notice);
}

} // namespace Tamberlis
