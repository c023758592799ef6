/*
 * Lays child tweens and callbacks along one timeline and replays them from the sequence's own
 * progress. Steps stay sorted by start time, and those at the same time keep the order in which
 * they were added. Apply compares the time last shown with the new one and visits each step with
 * both; callbacks fire only when time moves forward over them.
 */
#include "Platform/Tween/Sequence.h"

#include <algorithm>
#include <utility>

namespace Tamberlis {

Sequence::Sequence(const Tracked* owner) : Tween(owner, 0) {
    SetEase(Ease::Linear);
}

Sequence* Sequence::Append(Ref<Tween> tween) {
    return Insert(duration, std::move(tween));
}

Sequence* Sequence::Join(Ref<Tween> tween) {
    return Insert(lastInserted, std::move(tween));
}

Sequence* Sequence::Insert(float position, Ref<Tween> tween) {
    tween->playing = false;
    if (tween->loops < 0) tween->loops = 1; // A timeline needs an end.
    duration = std::max(duration, position + tween->FullDuration());
    lastInserted = position;
    Add({.At = position, .Child = std::move(tween)});
    return this;
}

Sequence* Sequence::Prepend(Ref<Tween> tween) {
    if (tween->loops < 0) tween->loops = 1;
    return PrependInterval(tween->FullDuration())->Insert(0, tween);
}

Sequence* Sequence::InsertCallback(float position, Callback callback) {
    duration = std::max(duration, position);
    Add({.At = position, .Action = std::move(callback)});
    return this;
}

Sequence* Sequence::AppendInterval(float seconds) {
    // Lets a Join that follows start together with the interval.
    lastInserted = duration;
    duration += seconds;
    return this;
}

Sequence* Sequence::PrependInterval(float seconds) {
    for (Step& step : steps) step.At += seconds;
    duration += seconds;
    return this;
}

void Sequence::Add(Step step) {
    steps.insert(std::ranges::upper_bound(steps, step.At, {}, &Step::At), std::move(step));
}

void Sequence::Apply(float progress) {
    const float to = Clamp01(progress) * duration;
    const float from = std::exchange(shown, to);
    // Going back undoes the steps last to first, so that each value ends as its earliest tween found it.
    auto ordered = steps;
    if (to < from) std::ranges::reverse(ordered);
    for (const Step& step : ordered) Visit(step, from, to);
    // Playing forward, a jump from 1.9 to 0.1 first undoes the steps and then passes them again
    // from -1, so that a callback at 0 fires again.
    if (to < from && loopType == LoopType::Restart && !backwards) {
        for (const Step& step : std::vector(steps)) Visit(step, -1, to);
    }
}

void Sequence::Visit(const Step& step, float from, float to) {
    if (!step.Child) {
        if (from < step.At && step.At <= to) Notify(step.Action);
        return;
    }
    const float length = step.Child->FullDuration();
    if (std::max(from, to) < step.At || std::min(from, to) > step.At + length) return;
    // The child must survive its end, or going back could not show it again. Complete does nothing
    // when it is complete already.
    if (to >= step.At + length) return step.Child->SetAutoKill(false)->Complete();
    step.Child->complete = false;
    step.Child->Seek(std::max(0.0f, to - step.At));
}

} // namespace Tamberlis
