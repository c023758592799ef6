/*
 * Samples curves and adds an animation's state to a pose. Apply first lets each layer add its
 * source at a faded weight, and then adds this animation's own curves. Its pictures come last, so
 * they overwrite what the layers chose.
 */
#include "Platform/Skeleton/Animation.h"

#include <algorithm>
#include <cmath>

namespace Tamberlis {
namespace {

void Show(SlotPose& slot, const List<Cue>& cues, float time) {
    const auto next = std::ranges::upper_bound(cues, time, {}, &Cue::Time);
    if (next != cues.begin() && next[-1].Name != "-") slot.Shown = next[-1].Name;
}

} // namespace

float Curve::At(float time) const {
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Keyframe::Time);
    // Before the first key its value holds; the list must not be empty, or there is nothing to
    // read here.
    if (next == Keys.begin()) return next->Value;
    const Keyframe& last = next[-1];
    if (next == Keys.end()) return last.Value;
    // The next key lies strictly later than the last one, so the divisor is above 0 even when two
    // keys share a moment.
    return Lerp(last.Value, next->Value, Eased(next->Easing, (time - last.Time) / (next->Time - last.Time)));
}

float Animation::Layer::WeightAt(float time) const {
    if (time < From || time > To) return 0;
    const float rise = FadeIn > 0 ? (time - From) / FadeIn : 1;
    const float fall = FadeOut > 0 ? (To - time) / FadeOut : 1;
    // The smaller ramp wins: from 0 to 4 with fades of 1 and 2, time 3.5 gives min(3.5, 0.25, 1) =
    // 0.25 before easing.
    return Eased(Ease::InOutSine, std::min({rise, fall, 1.0f}));
}

float Animation::Wrapped(float time) const {
    return Duration > 0 ? std::fmod(time, Duration) : 0;
}

void Animation::Apply(Pose& pose, float time, float weight) const {
    if (weight <= 0) return;
    for (const Layer& layer : Layers)
        layer.Source->Apply(pose, layer.Source->Wrapped(time - layer.From), weight * layer.WeightAt(time));
    for (const BoneCurve& curve : BoneCurves) pose.Bones[curve.Bone].*curve.Channel += curve.At(time) * weight;
    for (const AlphaCurve& curve : AlphaCurves) pose.Slots[curve.Slot].Alpha += curve.At(time) * weight;
    if (weight < 0.5f) return;
    for (const Switches& switches : Pictures) Show(pose.Slots[switches.Slot], switches.Cues, time);
}

} // namespace Tamberlis
