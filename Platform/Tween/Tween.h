#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Platform/Base/Handle.h"
#include "Platform/Base/Ref.h"
#include "Platform/Tasks/FrameLoop.h"
#include "Platform/Tween/Ease.h"

namespace Tamberlis {

enum class LoopType {
    Restart,
    /// Back and forth.
    Yoyo,
    /// Each loop goes on from the end of the last.
    Incremental
};

/// A change over time. It plays from the frame in which it is made, eases as OutQuad, and is released when it
/// completes, unless told otherwise; it always ends with its target. The settings chain:
///
///     Tweens::Scale(heart, {0, 0, 0}, 2)->SetDelay(1)->OnComplete(hide);
class Tween : public Shareable {
public:
    using Callback = std::function<void()>;

    Tween* SetDelay(float seconds);
    Tween* SetEase(Ease kind);
    Tween* SetEase(EaseCurve curve);
    /// -1 repeats without end.
    Tween* SetLoops(int count, LoopType type = LoopType::Restart);
    Tween* SetId(std::string name);
    Tween* SetAutoKill(bool whenComplete);
    Tween* SetTimeKind(TimeKind kind);
    /// How many times faster than its durations say it plays.
    Tween* SetTimeScale(float scale);

    Tween* OnPlay(Callback callback);
    Tween* OnPause(Callback callback);
    Tween* OnUpdate(Callback callback);
    /// After each loop.
    Tween* OnStepComplete(Callback callback);
    Tween* OnComplete(Callback callback);
    Tween* OnKill(Callback callback);

    /// Goes on in the direction it last had.
    void Play();
    void PlayForward();
    void PlayBackwards();
    void Pause();
    void TogglePause();
    /// Goes back to the start, delay included, and pauses.
    void Rewind();
    void Restart();
    /// Jumps to the end; an endless tween has none.
    void Complete();
    void Kill();

    bool IsAlive() const { return !killed && !(target && target->expired()); }
    bool IsPlaying() const { return playing && IsAlive(); }
    bool IsComplete() const { return complete; }
    float TimeScale() const { return timeScale; }
    /// Seconds played, without the delay.
    float Elapsed() const;
    int CompletedLoops() const;
    const std::string& Id() const { return id; }
    /// The delay and all loops; infinite for an endless tween.
    float FullDuration() const;

    /// Pauses every playing tween with this id.
    static void PauseAll(const std::string& id);

protected:
    /// A tween without a target lasts until it is killed or completes.
    Tween(const Tracked* target, float duration);

    /// Reads the values to start from; called once, when the delay is over.
    virtual void Begin() {}
    /// Shows the state at a progress that is 0 at the start of a loop and 1 at its end.
    virtual void Apply(float progress) = 0;

    float duration;

private:
    friend class Sequence;
    friend class PlayingTweens;

    void Advance();
    /// Shows the state at so many seconds from the start, delay included.
    void Seek(float seconds);
    float ProgressAt(float seconds) const;
    void Finish();
    void Notify(const Callback& callback) const;

    std::optional<LifeSign> target;
    float delay = 0;
    float timeScale = 1;
    std::function<float(float)> ease;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::string id;
    bool autoKill = true;
    TimeKind timeKind = TimeKind::Game;
    Callback onPlay, onPause, onUpdate, onStepComplete, onComplete, onKill;

    float position = 0;
    bool begun = false, playing = false, backwards = false, complete = false, killed = false;
};

/// Makes a tween of that class and sets it playing.
template <class Kind, class... Args>
Ref<Kind> StartTween(Args&&... args) {
    const auto tween = New<Kind>(std::forward<Args>(args)...);
    tween->Play();
    return tween;
}

} // namespace Tamberlis
