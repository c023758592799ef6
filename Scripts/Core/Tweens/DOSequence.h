#pragma once

#include "Platform/Tween/Sequence.h"
#include "Scripts/Core/Tweens/TweenBase.h"

namespace Tamberlis {

/// Plays other tween components on one timeline. It adopts them for good: their own controls no longer work.
class DOSequence : public TweenBase {
public:
    /// In a layout: `<tweenBases tweenBase="Star" position="0.2"/>`.
    struct TweenBaseInfo {
        Handle<TweenBase> tweenBase;
        float position = 0;

        void Describe(Fields& fields) { fields.Add("tweenBase", tweenBase).Add("position", position); }
    };

    void Describe(Fields& fields) override;

    /// With all loops.
    float Duration() { return GetTween()->FullDuration(); }

    void Append(TweenBase& child);
    void Insert(float position, TweenBase& child);
    void Join(TweenBase& child);
    void Prepend(TweenBase& child);
    void AppendCallback(Tween::Callback callback) { Timeline()->AppendCallback(std::move(callback)); }
    void InsertCallback(float at, Tween::Callback callback) { Timeline()->InsertCallback(at, std::move(callback)); }
    void PrependCallback(Tween::Callback callback) { Timeline()->PrependCallback(std::move(callback)); }
    void AppendInterval(float seconds) { Timeline()->AppendInterval(seconds); }
    void PrependInterval(float seconds) { Timeline()->PrependInterval(seconds); }

private:
    Ref<Tween> CreateTween() override;
    Ref<Sequence> Timeline() { return Object(GetTween()).As<Ref<Sequence>>(); }
    static Ref<Tween> Adopt(TweenBase& child);

    List<TweenBaseInfo> tweenBases;
};

} // namespace Tamberlis
