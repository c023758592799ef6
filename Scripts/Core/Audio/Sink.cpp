/*
 * Plays one sound at a time on an audio source of its own, with fades and auto-cleanup running as
 * cancelable tasks beside it. A sink comes from New, is used through Play, Stop and Pause, and
 * goes back to the pool through Dispose, keeping its source for the next user. Init must come
 * before the first New, because new sources are added to the object it makes.
 */
#include "Scripts/Core/Audio/Sink.h"

#include <algorithm>
#include <cmath>

#include "Platform/Base/RunState.h"
#include "Platform/Tasks/Waits.h"

namespace Tamberlis::inline Audio {
namespace {

struct SinkState {
    Handle<SceneObject> SinkObject;
    RecyclePool<Sink> Pool;
};

} // namespace

SceneObject& Sink::Init() {
    SceneObject& object = SceneObject::Create("[AudioSink]");
    object.KeepAcrossScenes();
    RunState<SinkState>().SinkObject = object;
    return object;
}

Ref<Sink> Sink::New(std::string key) {
    Ref<Sink> sink;
    if (!RunState<SinkState>().Pool.TryPop(sink)) {
        auto& source = RunState<SinkState>().SinkObject->AddComponent<AudioSource>();
        source.SetPlayOnStart(false);
        sink = Tamberlis::New<Sink>(source);
    }
    sink->disposed = false;
    sink->handle = std::move(key);
    return sink;
}

AudioSource& Sink::Source() const {
    if (disposed) throw ObjectDisposed("AudioSink");
    return *audioSource;
}

void Sink::Play(Ref<AudioClip> clip, Ref<AudioMixerGroup> group, float fadein, bool isLoop, bool autoCleanup) {
    // Fetched first, so a disposed sink raises before anything has changed.
    AudioSource& source = Source();
    CancelFade();
    source.SetClip(std::move(clip));
    source.SetLoop(isLoop);
    source.SetOutputGroup(std::move(group));
    SetAutoCleanup(autoCleanup);
    // Set before Fade, which takes the current volume as its start, and before the source plays,
    // so a fade-in does not begin loud.
    source.SetVolume(fadein > 0 ? 0 : 1);
    if (fadein > 0) Fade(1, fadein, false);
    paused = false;
    source.Play();
}

void Sink::Stop(float fadeout) {
    AudioSource& source = Source();
    CancelFade();
    fadeout > 0 ? Fade(0, fadeout, true) : source.Stop();
}

void Sink::Pause() {
    Source().Pause();
    // Holds the cleanup loop back, whatever the source reports while paused.
    paused = true;
}

void Sink::UnPause() {
    Source().UnPause();
    paused = false;
}

void Sink::SetAutoCleanup(bool on) {
    if (on == AutoCleanup()) return;
    // The field is cleared before the cancel, so AutoCleanup already reads false while the task
    // winds down.
    if (!on) return std::exchange(cleanupTask, nullptr)->Cancel();
    cleanupTask =
        Tamberlis::New<CancelableTask<>>(Delegate<Task<>(CancellationToken)>(this, &Sink::AutoCleanupRoutine));
    cleanupTask->Run();
}

void Sink::Dispose() {
    // A second call does nothing; otherwise the sink would enter the pool twice and be linked to
    // itself.
    if (std::exchange(disposed, true)) return;
    // OnDisposed may drop the last outside reference, so this one keeps the sink alive to the end.
    const Ref<Sink> self = Share(*this);
    audioSource->SetClip(nullptr);
    audioSource->SetOutputGroup(nullptr);
    SetAutoCleanup(false);
    CancelFade();
    paused = false;
    if (OnDisposed) OnDisposed(*this);
    // Comes last because the pool resets nothing: the sink must be clean when New hands it out
    // again.
    RunState<SinkState>().Pool.Recycle(self);
}

void Sink::CancelFade() {
    if (fadeTask) std::exchange(fadeTask, nullptr)->Cancel();
}

void Sink::Fade(float to, float time, bool stopWhenDown) {
    using FadeTask = CancelableTask<float, float, bool>;
    fadeTask = Tamberlis::New<FadeTask>(FadeTask::Function(this, &Sink::FadeRoutine));
    fadeTask->Run(to, time, stopWhenDown);
}

Task<> Sink::FadeRoutine(CancellationToken token, float to, float time, bool stopWhenDown) {
    const float from = audioSource->Volume();
    const double start = FrameLoop::Time(TimeKind::Real);
    for (float done = 0; done < 1;) {
        co_await NextFrame(token);
        // Callers start a fade only with a time above 0, so the division holds. Fading from 0.8 to
        // 0 over 2 seconds, half a second gives 0.25 and a volume of 0.6; the cap at 1 ends it
        // exactly on the target.
        done = std::min(static_cast<float>(FrameLoop::Time(TimeKind::Real) - start) / time, 1.0f);
        audioSource->SetVolume(std::lerp(from, to, done));
    }
    if (stopWhenDown) audioSource->Stop();
}

Task<> Sink::AutoCleanupRoutine(CancellationToken token) {
    // Not before the next frame: Play turns this on before it starts the source.
    do co_await NextFrame(token);
    while (paused || audioSource->IsPlaying());
    Dispose();
}

} // namespace Tamberlis::inline Audio
