/*
 * Plays short silent clips and checks their position, volume and state as time passes. Without a
 * device the position still advances with the loop's time; with Speaker in place the tests also
 * see the gain and starting point that a device is given. Clips are matched by name, so playing a
 * new clip with a known name returns the existing handle and starts it again. Init runs before
 * each test.
 */
#include <gmock/gmock.h>

#include "Platform/Device/Preferences.h"
#include "Platform/Tasks/FrameLoop.h"
#include "Scripts/Core/Audio/AudioUtils.h"
#include "Scripts/Core/Events/EventManager.h"

namespace Tamberlis {
namespace {

/// Keeps track of the one voice that sounds.
struct Speaker : AudioOutput {
    // Shares its gain with the Speaker, which holds it weakly. When the player lets go of the
    // voice, the gain expires with it.
    struct Voice : AudioVoice {
        explicit Voice(Ref<float> gain) : Gain(std::move(gain)) {}
        void SetGain(float gain) override { *Gain = gain; }
        Ref<float> Gain;
    };

    // Remembers the newest voice alone, so a test has to look at a sound before it starts the next
    // one.
    std::unique_ptr<AudioVoice> Start(const AudioClip&, float seconds, bool, float gain) override {
        auto voice = std::make_unique<Voice>(New<float>(gain));
        StartedAt = seconds;
        Sounding = voice->Gain;
        return voice;
    }

    // A voice that has been destroyed counts as silence.
    float Gain() const { return Sounding.expired() ? 0 : *Sounding.lock(); }

    float StartedAt = -1;
    std::weak_ptr<float> Sounding;
};

struct AudioChannels : testing::Test {
    AudioChannels() { AudioUtils::Init(); }

    /// Four seconds long.
    static Ref<AudioClip> Clip(const std::string& name) {
        // 40 samples at 10 per second make the four seconds.
        auto clip = New<AudioClip>(10, std::vector<int16_t>(40));
        clip->SetName(name);
        return clip;
    }
};

TEST_F(AudioChannels, WithoutADeviceClipsAdvanceAndEndWhileTheLoopSleeps) {
    const AudioHandle once = AudioUtils::Play(Clip("once"));
    const AudioHandle music = AudioUtils::Play(Clip("music"), ChannelGroup::Bgm, 0, true);
    FrameLoop::RunFor(2);
    // Two clips are running, yet no frame is due, so their positions must come from the clock and
    // not from work done in each frame.
    EXPECT_EQ(FrameLoop::TimeToNextFrame(), std::nullopt);
    EXPECT_NEAR(AudioUtils::GetNormalizedTime(once), 0.5, 1e-3);
    FrameLoop::RunFor(3);
    // A sound that has ended keeps a valid handle as long as it was not played with automatic
    // cleanup.
    EXPECT_TRUE(AudioUtils::IsValid(once) && !AudioUtils::IsPlaying(once));
    // Five seconds into a looping clip of four is second 1 of its second pass.
    EXPECT_NEAR(AudioUtils::GetTime(music), 1, 1e-3);
    EXPECT_EQ(AudioUtils::Play(Clip("music")), music);
    EXPECT_EQ(AudioUtils::GetTime(music), 0);
    EXPECT_THAT([] { AudioUtils::Stop({"other"}); }, testing::ThrowsMessage<Failure>("Sink other not found"));
}

TEST_F(AudioChannels, TheSpeakerFollowsPausesAndTheMixerGroup) {
    const auto speaker = New<Speaker>();
    AudioOutput::Use(speaker);
    const AudioHandle music = AudioUtils::Play(Clip("music"), ChannelGroup::Bgm);
    // The volume was not set, so a gain below 1 comes from the music group.
    EXPECT_TRUE(speaker->Gain() > 0 && speaker->Gain() < 1);
    FrameLoop::RunFor(1);
    AudioUtils::Pause(music);
    FrameLoop::RunFor(5);
    EXPECT_EQ(speaker->Gain(), 0);
    AudioUtils::UnPause(music);
    // The five paused seconds do not count: the sound goes on from second 1, where it was paused.
    EXPECT_NEAR(speaker->StartedAt, 1, 1e-3);
    AudioUtils::SetNormalizedTime(music, 0.75f);
    // 0.75 of four seconds is second 3, and the jump starts the device again from there.
    EXPECT_EQ(speaker->StartedAt, 3);

    AudioUtils::SetVolume(AudioUtils::Play(Clip("unmapped"), ChannelGroup::Se7), 0.25f);
    // This group adds no factor of its own, so the gain is exactly the volume that was set.
    EXPECT_EQ(speaker->Gain(), 0.25f);
}

TEST_F(AudioChannels, TheSwitchPausesOnlyNewSoundsOutsideTheMusicGroup) {
    const AudioHandle before = AudioUtils::Play(Clip("before"));
    int announced = 0;
    EventManager::AddListener(3017, [&](const Object&) { ++announced; });
    AudioUtils::SetAudioSound();
    // Turning the sound off sends the event once and stores 0, but what is already playing goes
    // on. The default of 1 given here shows that the 0 was really written.
    EXPECT_TRUE(announced == 1 && Preferences::GetInt("AudioStarSound", 1) == 0 && AudioUtils::IsPlaying(before));
    EXPECT_TRUE(AudioUtils::IsPlaying(AudioUtils::Play(Clip("a"), ChannelGroup::Bgm)));
    // Bgm0 does not belong to the music group in spite of its name, so the new sound starts
    // paused.
    EXPECT_FALSE(AudioUtils::IsPlaying(AudioUtils::Play(Clip("b"), ChannelGroup::Bgm0)));
    Preferences::SetInt("AudioStarSound", 2);
    AudioUtils::Init();
    // A stored 2 counts as off as well.
    EXPECT_FALSE(AudioUtils::IsSound());
}

TEST_F(AudioChannels, FadesRunInRealTimeAndPlayingAgainEndsThem) {
    // With the game's time standing still, a fade can move on real time alone.
    FrameLoop::SetTimeScale(0);
    const AudioHandle sound = AudioUtils::Play(Clip("a"), ChannelGroup::Default, 0.5f, true);
    EXPECT_EQ(AudioUtils::GetVolume(sound), 0);
    FrameLoop::RunFor(0.25);
    EXPECT_NEAR(AudioUtils::GetVolume(sound), 0.5, 1e-3);
    AudioUtils::Stop(sound, 1);
    FrameLoop::RunFor(0.5);
    // The fade-out starts from the volume reached so far: half of its one second takes 0.5 down to
    // 0.25.
    EXPECT_NEAR(AudioUtils::GetVolume(sound), 0.25, 1e-3);
    AudioUtils::Play(Clip("a"));
    FrameLoop::RunFor(1);
    // Playing again cancels the fade-out, so the sound is neither stopped nor quieter a second
    // later.
    EXPECT_TRUE(AudioUtils::IsPlaying(sound) && AudioUtils::GetVolume(sound) == 1);
    AudioUtils::Stop(sound, 1);
    FrameLoop::RunFor(1.1);
    EXPECT_FALSE(AudioUtils::IsPlaying(sound));
}

TEST_F(AudioChannels, AutoCleanupPoolsThePlayerOfASoundThatEndedButNotOfAPausedOne) {
    const AudioHandle sound = AudioUtils::Play(Clip("a"), ChannelGroup::Default, 0, false, true);
    AudioUtils::Pause(sound);
    // Longer than the clip itself, so a paused sound must not be taken for one that has ended.
    FrameLoop::RunFor(5);
    AudioUtils::UnPause(sound);
    // The whole clip is still ahead, and 4.1 seconds are just enough to end it and have it cleaned
    // up.
    FrameLoop::RunFor(4.1);
    EXPECT_FALSE(AudioUtils::IsValid(sound));
    EXPECT_TRUE(AudioUtils::IsPlaying(AudioUtils::Play(Clip("b"))));
    // Still one player: the second sound took over the one that the first gave back.
    EXPECT_EQ(AudioUtils::GetAudioObj()->GetComponents<AudioSource>().Count(), 1);
}

} // namespace

} // namespace Tamberlis
