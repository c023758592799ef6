#pragma once

#include <functional>

#include "Platform/Device/AudioSource.h"
#include "Platform/Scene/SceneObject.h"
#include "Scripts/Core/Collections/RecyclePool.h"
#include "Scripts/Core/Tasks/CancelableTask.h"

namespace Tamberlis::inline Audio {

/// A pooled player with an audio source of its own, which fades it and can dispose of itself when its sound has ended.
/// Once disposed of, all but Dispose and the auto-cleanup switch raise ObjectDisposed.
class Sink final : public Shareable, public Tracked, public IRecyclePoolNode<Sink> {
public:
    /// Makes the object, kept across scenes, that carries every sink's source.
    static SceneObject& Init();

    /// A sink from the pool, or a new one, that serves the handle text.
    static Ref<Sink> New(std::string key);

    explicit Sink(AudioSource& source) : audioSource(source) {}

    const std::string& Handle() const { return handle; }
    bool IsDisposed() const { return disposed; }

    /// Plays from the beginning. Fades last so many real seconds.
    void Play(Ref<AudioClip> clip, Ref<AudioMixerGroup> group, float fadein, bool isLoop, bool autoCleanup);
    void Stop(float fadeout);
    void Pause();
    void UnPause();

    /// For its volume, position, clip and playing state.
    AudioSource& Source() const;

    bool AutoCleanup() const { return cleanupTask != nullptr; }
    void SetAutoCleanup(bool on);

    /// Stops the sound and returns the sink to the pool.
    void Dispose();

    Ref<Sink>& NextNode() override { return nextNode; }

    std::function<void(Sink&)> OnDisposed;

private:
    void CancelFade();
    void Fade(float to, float time, bool stopWhenDown);
    Task<> FadeRoutine(CancellationToken token, float to, float time, bool stopWhenDown);
    Task<> AutoCleanupRoutine(CancellationToken token);

    Tamberlis::Handle<AudioSource> audioSource;
    Ref<CancelableTask<>> cleanupTask;
    Ref<CancelableTask<float, float, bool>> fadeTask;
    bool paused = false;
    bool disposed = false;
    std::string handle;
    Ref<Sink> nextNode;
};

} // namespace Tamberlis::inline Audio
