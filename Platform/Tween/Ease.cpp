/*
 * Turns a tween's time into progress, by a numbered ease or by a curve of keys. Eased settles both
 * ends first, so the formulas are used only strictly between 0 and 1, and then finds family and
 * form by position in the enum. Reordering Ease or Families therefore changes which formula a
 * number selects.
 */
#include "Platform/Tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Tamberlis {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

using Shape = float (*)(float);

// Four parabolas that meet at 0: at s = 1 both neighbours give 0. At t = 1, s is 0 and the result
// 1.
float BounceIn(float t) {
    const float s = (1 - t) * 2.75f;
    const auto arc = [s](float middle, float lowest) { return 1 - ((s - middle) * (s - middle) + lowest); };
    return s < 1 ? arc(0, 0) : s < 2 ? arc(1.5f, 0.75f) : s < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// The "in" form of each family from Sine to Bounce; the other two forms are mirrored from it.
constexpr std::array<Shape, 10> Families{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    BounceIn,
};

/// The forms are numbered in, out, in-out.
float InForm(Shape shape, int form, float t) {
    if (form == 0) return shape(t);
    if (form == 1) return 1 - shape(1 - t);
    // With t * t as the shape, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
}

/// There, back, and there again.
float Flashing(float t) {
    return std::abs(std::fmod(3 * t + 1, 2.0f) - 1);
}

int Distance(Ease from, Ease to) {
    return static_cast<int>(to) - static_cast<int>(from);
}

} // namespace

float Eased(Ease ease, float time) {
    if (ease == Ease::Zero || time >= 1) return 1;
    if (time <= 0) return 0;
    if (ease == Ease::Linear) return time;
    if (ease == Ease::Flash) return Flashing(time);
    if (ease >= Ease::InFlash && ease <= Ease::InOutFlash) {
        return InForm(Families[1], Distance(Ease::InFlash, ease), Flashing(time));
    }
    // OutCubic lies 7 after InSine: 7 / 3 is family 2, and 7 % 3 is form 1.
    const int index = Distance(Ease::InSine, ease >= Ease::InSine && ease <= Ease::InOutBounce ? ease : Ease::OutQuad);
    return InForm(Families[index / 3], index % 3, time);
}

float EaseCurve::operator()(float time) const {
    if (Keys.empty()) return time;
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Vector2::x);
    if (next == Keys.begin()) return next->y;
    // This key is at or before the time and the next one after it, so the division below is never
    // by zero, even when two keys share a time.
    const Vector2 last = *(next - 1);
    return next == Keys.end() ? last.y : Lerp(last.y, next->y, (time - last.x) / (next->x - last.x));
}

} // namespace Tamberlis
