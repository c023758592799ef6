/*
 * Renders short scores and measures the samples for pitch, loudness, clicks and looping.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "Tools/Pack/Sound/Synthesizer.h"

namespace Tamberlis {
namespace {

std::vector<int16_t> Play(const std::string& score) {
    return Pack::Synthesize(Pack::Score::Parse(score, "test"));
}

int Loudest(std::span<const int16_t> samples) {
    // Samples are widened to int first, so that -32768 has a magnitude; `samples` must not be
    // empty.
    return std::abs(std::ranges::max(samples, {}, [](int sample) { return std::abs(sample); }));
}

TEST(Synthesizer, ANoteHasItsPitchAndLevelAndNoClicks) {
    const auto samples = Play("peak 0.5\ntrack flute\nBb4:1 # a comment");
    int cycles = 0;
    // Upward zero crossings in one second give the frequency, about 466 Hz for B flat 4.
    for (size_t i = 1; i < Pack::SampleRate; ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, 466, 3);
    EXPECT_NEAR(Loudest(samples), INT16_MAX / 2, 2);
    EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 50);
}

TEST(Synthesizer, ALoopRepeatsShortTracksAndRingsOnIntoItsStart) {
    const auto samples = Play("tempo 120\nloop\ntrack bell\n-:4\ntrack bell\n-:1.5 A5:0.5");
    // At tempo 120 four beats last two seconds; the second track has two beats, one second, and so
    // plays twice.
    ASSERT_EQ(samples.size(), 2u * Pack::SampleRate);
    const auto first = std::span(samples).first(Pack::SampleRate), second = std::span(samples).last(Pack::SampleRate);
    EXPECT_TRUE(std::ranges::equal(first, second));
    // Both tracks start with a rest, so sound here is the bell ringing on from the loop's end.
    EXPECT_GT(Loudest(first.first(100)), 1000);
}

} // namespace

} // namespace Tamberlis
