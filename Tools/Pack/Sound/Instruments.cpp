/*
 * Synthesizes single notes as samples from mathematical waves. FindInstrument maps a name to a
 * function that plays a Note through one of three generators: Tone adds up decaying partials,
 * Noise filters random values, and Throat shapes harmonics like a mouth. All three go through
 * Record, which calls the wave once per sample and normalizes the result. PitchAt and Envelope
 * give them their common glide and their silent start and end.
 */
#include "Tools/Pack/Sound/Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace Tamberlis::Pack {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
// At 24000 samples a second this is 10800 Hz, a little below the 12000 Hz that can be represented;
// higher overtones would fold back as false low tones.
constexpr double HighestHertz = 0.45 * SampleRate;

/// Samples `wave(time)` for that long.
template <class Wave>
Samples Record(double seconds, Wave wave) {
    // Half a second gives 12000 samples. The wave has to be called once per sample and in order,
    // since the generators carry their phase or filter state from call to call.
    Samples samples(static_cast<size_t>(seconds * SampleRate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(wave(double(i) / SampleRate));
    // Every note peaks at 1, so the levels within an instrument matter only in relation to each
    // other.
    Normalize(samples, 1);
    return samples;
}

double Ease(double fraction) {
    // Clamping holds the curve at 0 before its start and at 1 after its end, which Envelope relies
    // on between attack and release.
    double x = std::clamp(fraction, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

/// Rises from 0 and is back at 0 after `seconds`, so that nothing clicks.
double Envelope(double time, double seconds, double attack, double release) {
    // The attack must be above 0, or the first sample would divide 0 by 0. The two slopes are
    // multiplied, so they may overlap in a short note.
    return Ease(time / attack) * Ease((seconds - time) / release);
}

/// Where a smooth passage through `count` values stands at `fraction` of its way.
template <class ValueAt>
double Passage(size_t count, double fraction, ValueAt valueAt) {
    // With three values, a fraction of 0.25 gives position 0.5, halfway from the first to the
    // second. There must be at least one value, as count - 1 would wrap around at 0. Beyond the
    // end the last value holds, for instance while a note rings on.
    double position = std::min(fraction, 1.0) * double(count - 1);
    auto from = static_cast<size_t>(position);
    return std::lerp(valueAt(from), valueAt(std::min(from + 1, count - 1)), Ease(position - double(from)));
}

double PitchAt(const Note& note, double time) {
    return Passage(note.Hertz.size(), time / note.Seconds, [&](size_t i) { return note.Hertz[i]; });
}

double Vibrato(double time, double depth) {
    // Sways 5.5 times a second and fades in over the first 0.3 seconds; a depth of 0.012 moves the
    // pitch by up to 1.2 percent.
    return 1 + depth * Ease(time / 0.3) * std::sin(Turn * 5.5 * time);
}

/// One overtone: a multiple of the pitch, its level, and the seconds in which it falls to a third.
struct Partial {
    double Ratio, Level, Decay;
};

struct Articulation {
    // Ring is the time in seconds that the sound goes on after the note's own length, and Waver is
    // the depth of the vibrato.
    double Attack, Release, Ring, Waver = 0;
};

Samples Tone(const Note& note, Articulation how, std::initializer_list<Partial> partials) {
    double seconds = note.Seconds + how.Ring, phase = 0;
    return Record(seconds, [&](double time) {
        double hertz = PitchAt(note, time) * Vibrato(time, how.Waver), sum = 0;
        // Phase is summed up step by step because the pitch changes; computing it as pitch times
        // time would make the wave jump during a glide. It is not wrapped at a full turn, since
        // ratios such as 2.76 would then break the wave.
        phase += Turn * hertz / SampleRate;
        for (auto [ratio, level, decay] : partials) {
            if (hertz * ratio < HighestHertz) sum += level * std::exp(-time / decay) * std::sin(phase * ratio);
        }
        return sum * Envelope(time, seconds, how.Attack, how.Release);
    });
}

/// White noise through a resonant filter that follows the pitch.
Samples Noise(const Note& note, double attack, double release, double decay) {
    // The seed comes from the pitch, so the same note gives the same noise in each run.
    std::minstd_rand random(static_cast<unsigned>(note.Hertz[0]));
    double band = 0, low = 0;
    return Record(note.Seconds, [&](double time) {
        double white = 2.0 * double(random()) / std::minstd_rand::max() - 1;
        // 1000 Hz gives a step of about 0.26. The cap, reached near 3820 Hz, keeps the filter from
        // running away.
        double step = std::min(1.0, Turn * PitchAt(note, time) / SampleRate);
        low += step * band;
        band += step * (white - low - 0.7 * band);
        return band * std::exp(-time / decay) * Envelope(time, note.Seconds, attack, release);
    });
}

/// The two lowest resonances of a mouth, in hertz, and how much sound gets out.
struct Mouth {
    double Low, High, Opening;
};

/// In the order of MouthShapes.
constexpr std::array<Mouth, 6> Mouths{
    {{850, 1300, 1}, {520, 1850, 0.9}, {330, 2400, 0.7}, {520, 900, 0.9}, {350, 750, 0.65}, {260, 600, 0.3}}};

Mouth MouthAt(const Note& note, double time) {
    auto follow = [&](double Mouth::* trait) {
        // The shapes must be letters of MouthShapes and at least one, because the position found
        // is used as an index unchecked; the score reader makes sure of both.
        return Passage(note.Shapes.size(), time / note.Seconds,
                       [&](size_t i) { return Mouths[MouthShapes.find(note.Shapes[i])].*trait; });
    };
    return {follow(&Mouth::Low), follow(&Mouth::High), follow(&Mouth::Opening)};
}

double Resonance(double hertz, double centre, double width) {
    // Gives 1 at the centre and a half at one width to either side.
    double distance = (hertz - centre) / width;
    return 1 / (1 + distance * distance);
}

/// Harmonics weighted by the resonances of a mouth; a smaller throat has a higher `scale`.
Samples Throat(const Note& note, double scale, int harmonics, double waver) {
    double phase = 0;
    return Record(note.Seconds, [&](double time) {
        double hertz = PitchAt(note, time) * Vibrato(time, waver), sum = 0;
        Mouth mouth = MouthAt(note, time);
        phase += Turn * hertz / SampleRate;
        for (int n = 1; n <= harmonics && n * hertz < HighestHertz; ++n) {
            // Dividing by the scale moves the resonances up: at 1.6, a harmonic at 1360 Hz is
            // weighted like one at 850 Hz, the low resonance of "a".
            double heard = n * hertz / scale;
            double level = 0.08 + Resonance(heard, mouth.Low, 180) + 0.8 * Resonance(heard, mouth.High, 260);
            sum += level * std::sin(n * phase) / std::pow(n, 0.8);
        }
        return sum * mouth.Opening * Envelope(time, note.Seconds, note.Seconds * 0.15, note.Seconds * 0.35);
    });
}

// As a decay this is so long that a partial keeps practically its full level for the whole note.
constexpr double Held = 1e6;

Samples MusicBox(const Note& note) {
    return Tone(note, {0.002, 0.5, 0.9}, {{1, 1, 0.55}, {2, 0.16, 0.25}, {5.4, 0.07, 0.05}});
}

Samples Bell(const Note& note) {
    return Tone(note, {0.001, 0.3, 0.5}, {{1, 1, 0.25}, {2.76, 0.3, 0.12}, {5.4, 0.1, 0.05}});
}

Samples Marimba(const Note& note) {
    return Tone(note, {0.002, 0.2, 0.3}, {{1, 1, 0.22}, {4, 0.22, 0.04}, {9.2, 0.04, 0.01}});
}

Samples Piano(const Note& note) {
    return Tone(note, {0.008, 0.2, 0.15}, {{1, 1, 0.8}, {2.002, 0.35, 0.45}, {3.006, 0.1, 0.25}});
}

Samples Ukulele(const Note& note) {
    return Tone(note, {0.003, 0.25, 0.35},
                {{1, 1, 0.4}, {2, 0.5, 0.22}, {3, 0.28, 0.12}, {4, 0.12, 0.07}, {6, 0.06, 0.03}});
}

Samples Bass(const Note& note) {
    return Tone(note, {0.012, 0.15, 0.05}, {{1, 1, 1}, {2, 0.45, 0.6}, {3, 0.15, 0.3}});
}

Samples Flute(const Note& note) {
    return Tone(note, {0.07, 0.14, 0.06, 0.004}, {{1, 1, Held}, {2, 0.18, Held}, {3, 0.05, Held}});
}

Samples Pad(const Note& note) {
    // The partial at 1.004 is slightly out of tune on purpose of beating: at 440 Hz it lies 1.76
    // Hz off, which makes the sound swell slowly.
    return Tone(note, {0.4, 0.6, 0.4}, {{1, 1, Held}, {1.004, 0.5, Held}, {2.003, 0.2, Held}});
}

Samples Drop(const Note& note) {
    return Tone(note, {0.003, 0.04, 0.03}, {{1, 1, 0.04}});
}

Samples Wood(const Note& note) {
    return Tone(note, {0.001, 0.02, 0.02}, {{1, 1, 0.016}, {2.3, 0.35, 0.007}, {3.9, 0.15, 0.004}});
}

Samples Shaker(const Note& note) {
    return Noise(note, 0.006, 0.02, 0.03);
}

Samples Breath(const Note& note) {
    return Noise(note, note.Seconds * 0.4, note.Seconds * 0.6, Held);
}

Samples Cat(const Note& note) {
    return Throat(note, 1.6, 10, 0.012);
}

Samples Purr(const Note& note) {
    return Throat(note, 0.6, 36, 0.02);
}

Samples Voice(const Note& note) {
    return Throat(note, 1.15, 12, 0);
}

constexpr std::pair<std::string_view, Instrument> Instruments[] = {
    {"musicbox", MusicBox}, {"bell", Bell},     {"marimba", Marimba}, {"piano", Piano}, {"ukulele", Ukulele},
    {"bass", Bass},         {"flute", Flute},   {"pad", Pad},         {"drop", Drop},   {"wood", Wood},
    {"shaker", Shaker},     {"breath", Breath}, {"cat", Cat},         {"purr", Purr},   {"voice", Voice},
};

} // namespace

Instrument FindInstrument(std::string_view name) {
    for (auto [known, instrument] : Instruments) {
        if (known == name) return instrument;
    }
    return nullptr;
}

void Normalize(Samples& samples, float peak) {
    // The tiny floor avoids a division by zero, so silence stays silence.
    float loudest = 1e-9f;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : samples) sample *= peak / loudest;
}

} // namespace Tamberlis::Pack
