/*
 * Turns the words of one indented line into layers, events, curves or picture switches of an
 * animation. The first word picks the kind; if it is neither "with" nor "event", it lists bones or
 * slots, and the channels after it are read for each of them. Names are looked up in the rig as it
 * stands, so they must be defined earlier in the source. Written times pass through Moment, which
 * needs the animation's duration to be set already.
 */
#include "Platform/Skeleton/AnimationReader.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "Platform/Base/Text.h"

namespace Tamberlis {
namespace {

constexpr float LayerFade = 0.25f;

struct BoneChannel {
    std::string_view Name;
    float BonePose::* Value;
    float Rest = 0;
};

// "scale" stands here twice, so that one word drives both width and height. Values are stored less
// the rest value: a written width of 1.2 becomes 0.2.
constexpr std::array<BoneChannel, 7> BoneChannels{{
    {"x", &BonePose::X},
    {"y", &BonePose::Y},
    {"turn", &BonePose::Turn},
    {"width", &BonePose::Width, 1},
    {"height", &BonePose::Height, 1},
    {"scale", &BonePose::Width, 1},
    {"scale", &BonePose::Height, 1},
}};

// The colon tells a key from the name of a channel, so a run of keys ends where the next channel
// begins.
bool AtKey(const Words& words) {
    return Text::Contains(words.Peek(), ":") && !words.AtEnd();
}

/// Takes the mark of an easing off the end of a key.
Ease TakeEasing(std::string& word) {
    // In the order of the marks below: "1:5>" finds mark 1, takes OutQuad and leaves "1:5".
    constexpr std::array Easings{Ease::InQuad, Ease::OutQuad, Ease::Linear};
    const std::size_t mark = std::string_view("<>=").find(word.back());
    if (mark == word.npos) return Ease::InOutSine;
    word.pop_back();
    return Easings[mark];
}

// A picture in any one skin is enough, since the skin is chosen per figure and not known here.
bool HasPicture(const Rig& rig, int slot, const std::string& key) {
    const auto hasIt = [&](const auto& skin) { return skin.second->Find(slot, key) != nullptr; };
    return key == "-" || key == "none" || rig.DefaultSkin.Find(slot, key) || std::ranges::any_of(rig.Skins, hasIt);
}

} // namespace

const Animation& AnimationNamed(const Rig& rig, const std::string& name) {
    const auto found = rig.Animations.find(name);
    if (found == rig.Animations.end()) throw FormatError("no animation named " + name + " stands before this line");
    return found->second;
}

void AnimationReader::Read(Words& words) {
    if (words.Take("with")) return ReadLayer(words);
    if (words.Take("event")) return ReadEvents(words);

    const List<std::string> targets = Text::Split(words.Next(), ',');
    // Each target starts again from this copy, so that "a,b x 5" moves both bones.
    const Words channels = words;
    for (const std::string& target : targets) {
        words = channels;
        do {
            ReadChannel(target, words);
        } while (!words.AtEnd());
    }
}

void AnimationReader::ReadLayer(Words& words) {
    const Animation& source = AnimationNamed(rig, words.Next());
    // The animation is already in the rig under its own name and would be found; as its own layer
    // it could make Apply call itself without end.
    if (&source == &animation) throw FormatError("an animation cannot lie under itself");
    if (words.AtEnd()) return animation.Layers.push_back({&source, 0, animation.Duration});

    while (words.Take("at")) {
        // Each "at" plays the source once in full and without fades; only its start has to lie
        // within this animation.
        const float from = Moment(words.Next());
        animation.Layers.push_back({&source, from, from + source.Duration});
    }
    while (!words.AtEnd()) {
        const float from = Moment(words.Next());
        const float to = Moment(words.Next(), from);
        // It fades only at ends that lie inside the animation. With a duration of 4, "1 4" fades
        // in over 0.25 but not out, so it keeps its full weight up to the end.
        animation.Layers.push_back(
            {&source, from, to, from > 0 ? LayerFade : 0, to < animation.Duration ? LayerFade : 0});
    }
}

void AnimationReader::ReadEvents(Words& words) {
    const std::string name = words.Next();
    do {
        animation.Events.push_back({Moment(words.Next()), name});
    } while (!words.AtEnd());
    // Several lines may add events in any order of time; those at the same moment stay in the
    // order of the source.
    std::ranges::stable_sort(animation.Events, {}, &Cue::Time);
}

void AnimationReader::ReadChannel(const std::string& target, Words& words) {
    if (words.Take("alpha")) return ReadAlpha(IndexOfNamed(rig.Slots, target, "slot"), words);
    if (words.Take("show")) return ReadSwitches(IndexOfNamed(rig.Slots, target, "slot"), words);

    const std::string name = words.Next();
    const auto named = std::ranges::find(BoneChannels, name, &BoneChannel::Name);
    if (named == BoneChannels.end()) throw FormatError("there is no channel named " + name);
    const int bone = IndexOfNamed(rig.Bones, target, "bone");
    const Curve curve = ReadCurve(words, named->Rest);
    // Each entry of that name gets its own copy of the curve, which suits them both because the
    // two "scale" entries have the same rest value.
    for (const BoneChannel& channel : BoneChannels) {
        if (channel.Name == name) animation.BoneCurves.push_back({curve, bone, channel.Value});
    }
}

void AnimationReader::ReadAlpha(int slot, Words& words) {
    // The slot's own opacity is the rest value: a written 0.3 is stored as -0.7 for a visible slot
    // and as 0.3 for a hidden one.
    animation.AlphaCurves.push_back({ReadCurve(words, rig.Slots[slot].Alpha), slot});
}

void AnimationReader::ReadSwitches(int slot, Words& words) {
    List<Cue> cues;
    // A name without a time shows from 0 on, and timed cues may follow it.
    if (!AtKey(words)) cues.push_back({0, words.Next()});
    while (AtKey(words)) {
        const List<std::string> parts = Text::Split(words.Next(), ':');
        cues.push_back({Moment(parts[0], cues.empty() ? 0 : cues.back().Time), parts[1]});
    }
    for (const Cue& cue : cues) {
        if (!HasPicture(rig, slot, cue.Name)) throw FormatError("the slot has no picture " + cue.Name);
    }
    animation.Pictures.push_back({slot, cues});
}

Curve AnimationReader::ReadCurve(Words& words, float rest) const {
    // A bare number makes a single key, which holds for the whole animation.
    if (!AtKey(words)) return {{{0, words.Number() - rest}}};

    List<Keyframe> keys;
    while (AtKey(words)) {
        keys.push_back(ReadKey(words.Next(), keys.empty() ? 0 : keys.back().Time));
        keys.back().Value -= rest;
    }
    // A default key has the value 0, which is rest. With a duration of 2, the width key "1:1.5"
    // becomes 0 at 0, 0.5 at 1 and 0 at 2.
    if (keys.front().Time > 0) keys.Insert(0, {});
    if (keys.back().Time < animation.Duration) keys.push_back({animation.Duration});
    return {keys};
}

Keyframe AnimationReader::ReadKey(std::string word, float earliest) const {
    const Ease easing = TakeEasing(word);
    const List<std::string> parts = Text::Split(word, ':');
    return {Moment(parts[0], earliest), Parse<float>(parts[1]), easing};
}

float AnimationReader::Moment(std::string_view text, float earliest) const {
    const auto time = Parse<float>(text);
    // Equal times pass, so two keys at one moment make a jump.
    if (time < earliest || time > animation.Duration)
        throw FormatError("the time " + std::string(text) + " is out of order or outside the animation");
    return time;
}

} // namespace Tamberlis
