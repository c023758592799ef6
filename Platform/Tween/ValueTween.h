#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <utility>

#include "Platform/Base/Color.h"
#include "Platform/Tween/Tween.h"

namespace Tamberlis {

/// The axes that a tween moves, as flags.
enum AxisConstraint { AxisX = 2, AxisY = 4, AxisZ = 8, AxisW = 16, AllAxes = 30 };

/// A float, a vector or a colour as a tween sees it.
using Channels = std::array<float, 4>;

template <class T>
Channels ToChannels(const T& value) {
    static_assert(sizeof(T) <= sizeof(Channels));
    Channels channels{};
    std::memcpy(channels.data(), &value, sizeof(T));
    return channels;
}

/// A float, a vector or a colour that can be read and written, and the object with which it ends.
struct TweenTarget {
    template <class Getter, class Setter>
    TweenTarget(const Tracked& owner, Getter get, Setter set)
        : Owner(owner), Get([get] { return ToChannels(get()); }), Set([set](const Channels& channels) {
              std::remove_cvref_t<std::invoke_result_t<Getter>> value;
              std::memcpy(static_cast<void*>(&value), channels.data(), sizeof value);
              set(value);
          }) {}

    const Tracked& Owner;
    std::function<Channels()> Get;
    std::function<void(const Channels&)> Set;
};

/// A tween of one value, which a sequence is not.
class Tweener : public Tween {
public:
    /// The end value is an offset from the value at the start.
    Tweener* SetRelative(bool relative = true);
    /// Jumps to the end value now, and runs from there back to the present value.
    virtual Tweener* From(bool relative = false);
    /// The duration is read as units a second.
    Tweener* SetSpeedBased(bool speedBased = true);

protected:
    using Tween::Tween;

    bool isRelative = false;
    bool isSpeedBased = false;
};

/// Moves a value from where it is when the tween begins to an end value.
class ValueTween : public Tweener {
public:
    ValueTween(TweenTarget target, Channels end, float duration);

    ValueTween* SetAxes(int axisConstraint);
    /// Writes whole numbers only.
    ValueTween* SetSnapping(bool snapping);
    /// The channels are angles in degrees, and each turns the shorter way.
    ValueTween* SetShortestTurn(bool shortest);
    Tweener* From(bool relative = false) override;

private:
    void Begin() override;
    void Apply(float progress) override;
    bool Moves(int channel) const { return axes & AxisX << channel; }
    void Resolve();

    std::function<Channels()> get;
    std::function<void(const Channels&)> set;
    Channels start{};
    Channels end;
    int axes = AllAxes;
    bool snaps = false, turnsShortest = false, resolved = false;
};

/// Moves a value through a series of offsets from where it is when the tween begins, and leaves it where it was.
class WobbleTween : public Tweener {
public:
    WobbleTween(TweenTarget target, std::vector<Vector3> offsets, float duration, bool snapping);

private:
    void Begin() override { origin = get(); }
    void Apply(float progress) override;

    std::function<Channels()> get;
    std::function<void(const Channels&)> set;
    std::vector<Vector3> path;
    Channels origin{};
    bool snaps;
};

namespace Tweens {

template <class T>
Ref<ValueTween> To(TweenTarget target, const T& end, float duration) {
    return StartTween<ValueTween>(std::move(target), ToChannels(end), duration);
}

/// Swings by the punch and back, ever less; vibrato is swings a second, and elasticity how far they pass the origin.
Ref<Tweener> Punch(TweenTarget target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1,
                   bool snapping = false);
/// Jolts to and fro, ever less; randomness is the degrees by which a jolt may miss the opposite of the last.
Ref<Tweener> Shake(TweenTarget target, Vector3 strength, float duration, int vibrato = 10, float randomness = 90,
                   bool snapping = false);

} // namespace Tweens
} // namespace Tamberlis
