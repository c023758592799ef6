#include "Tools/Pack/Sound/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Tamberlis::Pack {
namespace {

size_t SampleAt(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SampleRate));
}

void MixIn(Samples& mix, size_t start, const Samples& sound, float volume) {
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (size_t i = 0; i < sound.size(); ++i) mix[start + i] += sound[i] * volume;
}

/// Plays the track from `offset` on, leaving out the notes that would start at or after `end`.
void PlayTrack(Samples& mix, const Track& track, double offset, double end, std::map<Note, Samples>& played) {
    for (const Cue& cue : track.Cues) {
        if (SampleAt(offset + cue.Start) >= SampleAt(end)) break;
        auto [sound, isNew] = played.try_emplace(cue.Played);
        if (isNew) sound->second = track.Play(cue.Played);
        MixIn(mix, SampleAt(offset + cue.Start), sound->second, track.Volume);
    }
}

Samples PlayTracks(const Score& score) {
    double end = score.Seconds();
    Samples mix(SampleAt(end));
    for (const Track& track : score.Tracks) {
        if (track.Cues.empty()) continue;
        std::map<Note, Samples> played;
        double period = score.Loops ? track.Seconds : end;
        for (double offset = 0; offset < end; offset += period) PlayTrack(mix, track, offset, end, played);
    }
    return mix;
}

/// What comes back from two walls `delay` samples apart, duller with each reflection.
Samples Echoes(const Samples& sound, size_t delay) {
    Samples echoes(sound.size());
    float dulled = 0;
    for (size_t i = delay; i < sound.size(); ++i) {
        dulled += 0.55f * (sound[i - delay] + 0.72f * echoes[i - delay] - dulled);
        echoes[i] = dulled;
    }
    return echoes;
}

void AddRoom(Samples& mix, float amount) {
    mix.resize(mix.size() + SampleAt(1.2));
    const Samples dry = mix;
    // Primes, so that the reflections do not pile up on one pitch.
    for (size_t delay : {701, 863, 1009, 1187, 1361}) MixIn(mix, 0, Echoes(dry, delay), amount * 0.22f);
}

/// Moves what rings past `length` to the start, so that the loop has no seam.
void WrapAround(Samples& mix, size_t length) {
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

} // namespace

std::vector<int16_t> Synthesize(const Score& score) {
    Samples mix = PlayTracks(score);
    if (score.Room > 0) AddRoom(mix, score.Room);
    if (score.Loops) WrapAround(mix, SampleAt(score.Seconds()));
    Normalize(mix, score.Peak * INT16_MAX);
    std::vector<int16_t> samples(mix.size());
    std::ranges::transform(mix, samples.begin(), [](float sample) { return static_cast<int16_t>(sample); });
    while (samples.size() > SampleAt(score.Seconds()) && std::abs(samples.back()) < 8) samples.pop_back();
    return samples;
}

} // namespace Tamberlis::Pack
