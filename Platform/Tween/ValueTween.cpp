/*
 * Interpolates values of up to four floats, either straight to an end or through fading offsets
 * and back. Begin fixes the starting value, then Apply turns progress into channels and writes
 * them. The axes, the relative flag and the shortest turn must be set before Resolve runs, which
 * is at From or Begin, whichever comes first.
 */
#include "Platform/Tween/ValueTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Platform/Base/Random.h"

namespace Tamberlis {
namespace {

/// The offsets of so many swings a second, each made by the function from its index and the strength that is left.
std::vector<Vector3> FadingSwings(float duration, int vibrato, const std::function<Vector3(int, float)>& swing) {
    // A vibrato of 10 over half a second gives five swings: four offsets of strength 1, 0.8, 0.6
    // and 0.4, then the way back to the origin. The minimum of two leaves at least one offset.
    const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    std::vector<Vector3> offsets;
    for (int index = 0; index < count - 1; ++index)
        offsets.push_back(swing(index, 1 - static_cast<float>(index) / count));
    return offsets;
}

} // namespace

Tweener* Tweener::SetRelative(bool relative) {
    isRelative = relative;
    return this;
}

Tweener* Tweener::From(bool) {
    return this;
}

Tweener* Tweener::SetSpeedBased(bool speedBased) {
    isSpeedBased = speedBased;
    return this;
}

ValueTween::ValueTween(TweenTarget target, Channels end, float duration)
    : Tweener(&target.Owner, duration), get(std::move(target.Get)), set(std::move(target.Set)), end(end) {}

ValueTween* ValueTween::SetAxes(int axisConstraint) {
    axes = axisConstraint == 0 ? AllAxes : axisConstraint;
    return this;
}

ValueTween* ValueTween::SetSnapping(bool snapping) {
    snaps = snapping;
    return this;
}

ValueTween* ValueTween::SetShortestTurn(bool shortest) {
    turnsShortest = shortest;
    return this;
}

Tweener* ValueTween::From(bool relative) {
    SetRelative(relative);
    Resolve();
    // At 100 with an end of 20, the value jumps to 20 and returns to 100; if relative, it jumps to
    // 120.
    std::swap(start, end);
    Apply(0);
    return this;
}

void ValueTween::Resolve() {
    // After From has swapped the ends and moved the value, Begin must not read the start again.
    if (std::exchange(resolved, true)) return;
    start = get();
    for (int channel = 0; channel < 4; ++channel) {
        // An end equal to the start keeps an unmoved channel out of the distance in Begin.
        if (!Moves(channel))
            end[channel] = start[channel];
        else if (isRelative)
            end[channel] += start[channel];
        else if (turnsShortest)
            end[channel] = start[channel] + std::remainder(end[channel] - start[channel], 360.0f);
    }
}

void ValueTween::Begin() {
    Resolve();
    if (!isSpeedBased || duration <= 0) return;
    float squared = 0;
    for (int channel = 0; channel < 4; ++channel) squared += std::pow(end[channel] - start[channel], 2.0f);
    // Until here the duration holds the speed: 300 units at 100 a second take 3 seconds.
    duration = std::sqrt(squared) / duration;
}

void ValueTween::Apply(float progress) {
    // Starting from the present value keeps what others write to the channels that this tween
    // leaves alone.
    Channels value = get();
    for (int channel = 0; channel < 4; ++channel) {
        if (!Moves(channel)) continue;
        value[channel] = std::lerp(start[channel], end[channel], progress);
        if (snaps) value[channel] = std::round(value[channel]);
    }
    set(value);
}

WobbleTween::WobbleTween(TweenTarget target, std::vector<Vector3> offsets, float duration, bool snapping)
    : Tweener(&target.Owner, duration),
      get(std::move(target.Get)),
      set(std::move(target.Set)),
      path(std::move(offsets)),
      snaps(snapping) {
    // With the origin at both ends the path has at least two points, as Apply needs. The tween's
    // own ease is linear because Apply eases each leg.
    path.insert(path.begin(), Vector3());
    path.emplace_back();
    SetEase(Ease::Linear);
}

void WobbleTween::Apply(float progress) {
    const float place = Clamp01(progress) * static_cast<float>(path.size() - 1);
    // Six points at progress 0.5 give place 2.5, halfway from point 2 to point 3. At progress 1
    // the cap keeps from + 1 in range, and the value lands on the last point.
    const auto from = std::min(static_cast<std::size_t>(place), path.size() - 2);
    Channels value = ToChannels(Lerp(path[from], path[from + 1], Eased(Ease::InOutSine, place - from)));
    for (int channel = 0; channel < 4; ++channel) {
        value[channel] = origin[channel] + (snaps ? std::round(value[channel]) : value[channel]);
    }
    set(value);
}

Ref<Tweener> Tweens::Punch(TweenTarget target, Vector3 punch, float duration, int vibrato, float elasticity,
                           bool snapping) {
    // With five swings and an elasticity of 0.5 the factors are 1, -0.4, 0.6 and -0.2.
    const auto swing = [&](int index, float left) { return punch * (index % 2 ? -left * Clamp01(elasticity) : left); };
    return StartTween<WobbleTween>(std::move(target), FadingSwings(duration, vibrato, swing), duration, snapping);
}

Ref<Tweener> Tweens::Shake(TweenTarget target, Vector3 strength, float duration, int vibrato, float randomness,
                           bool snapping) {
    float degrees = Random::Range(0.0f, 360.0f);
    const auto jolt = [&](int index, float left) {
        // The angle carries over between calls; with a randomness of 0 the jolts stay on one line
        // in x and y.
        degrees += 180 + Random::Range(-randomness, randomness);
        const float angle = degrees * std::numbers::pi_v<float> / 180;
        return Vector3{strength.x * std::cos(angle), strength.y * std::sin(angle),
                       index % 2 ? -strength.z : strength.z} *
               left;
    };
    return StartTween<WobbleTween>(std::move(target), FadingSwings(duration, vibrato, jolt), duration, snapping);
}

} // namespace Tamberlis
