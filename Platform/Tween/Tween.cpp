/*
 * Advances tweens once a frame and turns their position in seconds into progress. Play puts a
 * tween in the run's list; each frame Advance moves its position, and Seek, which jumps use too,
 * hands the looped and eased progress to Apply. Callbacks go through Notify, which is silent once
 * the tween is killed or its target gone. As a callback may add, pause or kill tweens, the list is
 * copied before it is walked.
 */
#include "Platform/Tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "Platform/Base/Console.h"
#include "Platform/Base/List.h"
#include "Platform/Base/RunState.h"

namespace Tamberlis {

/// Holds the tweens that play and advances them, oldest first, so that of two on one value the younger wins.
class PlayingTweens {
public:
    void Add(Tween& tween) {
        // A tween paused and played again before the next pass is still in the list, and must not
        // advance twice in a frame.
        if (!All.Contains(Share(tween))) All.push_back(Share(tween));
        if (!std::exchange(ticking, true)) FrameLoop::AddTicker(FramePhase::Animate, [this] { return Advance(); });
    }

    List<Ref<Tween>> All;

private:
    bool Advance() {
        for (const Ref<Tween>& tween : List(All)) Console::Guard([&] { tween->Advance(); });
        std::erase_if(All, [](const Ref<Tween>& tween) { return !tween->IsPlaying(); });
        // Once this is false, the next Add registers a new ticker.
        return ticking = !All.empty();
    }

    bool ticking = false;
};

Tween::Tween(const Tracked* owner, float duration) : duration(duration) {
    if (owner) target = owner->Life();
    SetEase(Ease::OutQuad);
}

Tween* Tween::SetDelay(float seconds) {
    delay = seconds;
    return this;
}

Tween* Tween::SetEase(Ease kind) {
    ease = [kind](float time) { return Eased(kind, time); };
    return this;
}

Tween* Tween::SetEase(EaseCurve curve) {
    ease = std::move(curve);
    return this;
}

Tween* Tween::SetLoops(int count, LoopType type) {
    loops = count == 0 ? 1 : count;
    loopType = type;
    return this;
}

Tween* Tween::SetId(std::string name) {
    id = std::move(name);
    return this;
}

Tween* Tween::SetAutoKill(bool whenComplete) {
    autoKill = whenComplete;
    return this;
}

Tween* Tween::SetTimeKind(TimeKind kind) {
    timeKind = kind;
    return this;
}

Tween* Tween::SetTimeScale(float scale) {
    timeScale = std::max(scale, 0.0f);
    return this;
}

Tween* Tween::OnStepComplete(Callback callback) {
    onStepComplete = std::move(callback);
    return this;
}

Tween* Tween::OnPlay(Callback callback) {
    onPlay = std::move(callback);
    return this;
}

Tween* Tween::OnPause(Callback callback) {
    onPause = std::move(callback);
    return this;
}

Tween* Tween::OnUpdate(Callback callback) {
    onUpdate = std::move(callback);
    return this;
}

Tween* Tween::OnComplete(Callback callback) {
    onComplete = std::move(callback);
    return this;
}

Tween* Tween::OnKill(Callback callback) {
    onKill = std::move(callback);
    return this;
}

void Tween::Play() {
    // Nothing is left to play at the end of the current direction: the start when going back,
    // completion otherwise.
    if (playing || !IsAlive() || (backwards ? position <= 0 : complete)) return;
    playing = true;
    RunState<PlayingTweens>().Add(*this);
    Notify(onPlay);
}

void Tween::PlayForward() {
    backwards = false;
    Play();
}

void Tween::PlayBackwards() {
    backwards = true;
    complete = false;
    Play();
}

void Tween::Pause() {
    if (std::exchange(playing, false)) Notify(onPause);
}

void Tween::TogglePause() {
    playing ? Pause() : Play();
}

void Tween::Rewind() {
    backwards = complete = false;
    Seek(0);
    Pause();
}

void Tween::Restart() {
    backwards = complete = false;
    Seek(0);
    Play();
}

void Tween::Complete() {
    if (complete || loops < 0 || !IsAlive()) return;
    Seek(FullDuration());
    Finish();
}

void Tween::Kill() {
    const auto keptAlive = Share(*this);
    playing = false;
    // Called while the tween still counts as alive, or Notify would skip it; taken out first, so
    // that a Kill from inside does not call it again.
    Notify(std::exchange(onKill, nullptr));
    killed = true;
}

float Tween::Elapsed() const {
    return std::max(0.0f, position - delay);
}

int Tween::CompletedLoops() const {
    return complete ? loops : duration > 0 ? static_cast<int>(Elapsed() / duration) : 0;
}

float Tween::FullDuration() const {
    // The delay counts once: three loops of 2 seconds after a delay of 1 give 1 + 2 * 3 = 7.
    return loops < 0 ? std::numeric_limits<float>::infinity() : delay + duration * static_cast<float>(loops);
}

void Tween::PauseAll(const std::string& id) {
    for (const Ref<Tween>& tween : List(RunState<PlayingTweens>().All)) {
        if (tween->id == id) tween->Pause();
    }
}

void Tween::Advance() {
    if (!IsPlaying()) return;
    const float step = FrameLoop::DeltaTime(timeKind) * timeScale;
    // Frame lengths do not add up exactly, and a tween of one second should end in the sixtieth.
    if (!backwards && position + step + 1e-4f >= FullDuration()) return Complete();
    const int loopsBefore = CompletedLoops();
    Seek(std::max(0.0f, position + (backwards ? -step : step)));
    // Called once even if a long frame passed several loops; the last loop is left to Finish.
    if (CompletedLoops() > loopsBefore) Notify(onStepComplete);
    if (backwards && position <= 0) Pause();
}

void Tween::Seek(float seconds) {
    position = seconds;
    // The position moves during the delay, but nothing is shown until Begin has run. After that,
    // going back into the delay shows the start.
    if (!IsAlive() || (!begun && seconds < delay)) return;
    if (!std::exchange(begun, true)) Begin();
    Apply(ProgressAt(std::max(0.0f, seconds - delay)));
    Notify(onUpdate);
}

float Tween::ProgressAt(float seconds) const {
    const bool over = loops > 0 && (duration <= 0 || seconds + delay >= FullDuration());
    if (!over && duration <= 0) return 1;
    // At the end the last loop is held at time 1. Three loops of 2 seconds would otherwise be at
    // loop 3, time 0 after 6 seconds, the start of a loop that is not played.
    const float loop = over ? static_cast<float>(loops - 1) : std::floor(seconds / duration);
    const float time = over ? 1 : seconds / duration - loop;
    if (loopType == LoopType::Yoyo && std::fmod(loop, 2.0f) != 0) return ease(1 - time);
    return ease(time) + (loopType == LoopType::Incremental ? loop : 0);
}

void Tween::Finish() {
    const auto keptAlive = Share(*this);
    playing = false;
    complete = true;
    Notify(onStepComplete);
    Notify(onComplete);
    // A callback that called Restart has cleared complete, and the tween lives on.
    if (autoKill && complete) Kill();
}

void Tween::Notify(const Callback& callback) const {
    // Copied, so that a callback may replace itself while it runs.
    if (callback && IsAlive()) Callback{callback}();
}

} // namespace Tamberlis
