#pragma once

#include <vector>

#include "Platform/Tween/Tween.h"

namespace Tamberlis {

/// Tweens and callbacks on one timeline. A tween that is added plays only as a part of the sequence.
class Sequence : public Tween {
public:
    explicit Sequence(const Tracked* owner = nullptr);

    Sequence* Append(Ref<Tween> tween);
    /// Starts together with the tween that was added last.
    Sequence* Join(Ref<Tween> tween);
    Sequence* Insert(float position, Ref<Tween> tween);
    /// Moves everything else later.
    Sequence* Prepend(Ref<Tween> tween);

    Sequence* AppendCallback(Callback callback) { return InsertCallback(duration, std::move(callback)); }
    Sequence* InsertCallback(float position, Callback callback);
    Sequence* PrependCallback(Callback callback) { return InsertCallback(0, std::move(callback)); }
    Sequence* AppendInterval(float seconds);
    Sequence* PrependInterval(float seconds);

private:
    /// A tween or a callback.
    struct Step {
        float At;
        Ref<Tween> Child;
        Callback Action;
    };

    void Apply(float progress) override;
    void Add(Step step);
    void Visit(const Step& step, float from, float to);

    std::vector<Step> steps;
    float lastInserted = 0;
    /// The time last shown; before the start at first, so that what lies at 0 is passed.
    float shown = -1;
};

} // namespace Tamberlis
